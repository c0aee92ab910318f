// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "ui/dialog_texts.h"

#include <QCoreApplication>

#include <cstring>

namespace lumedra::ui {

namespace {

// One row of the table: a translation context, the exact English text looked up under it, and the
// Portuguese text returned for that pair.
struct Text {
    // Compared byte for byte with the context Qt passes to translate(), which is normally the
    // class name of the widget asking, such as "QFileDialog"; a row never matches under any other
    // context.
    const char* context;
    // Must equal the asked-for text exactly, ampersand mnemonics and punctuation included, so
    // "Open" under QPlatformTheme and "&Open" under QFileDialog are separate rows. Placeholders
    // such as "%1" are kept in the Portuguese text so that the caller's later arg() still fills
    // them.
    const char* source;
    // Held as UTF-8 and turned into a QString with QString::fromUtf8 only when a lookup finds its
    // row, so accented letters such as "ã" and "ç" must stay UTF-8 in this source file.
    const char* portuguese;
};

// Searched from the top on each lookup, and the first row whose context and source both match
// wins. If a context and source pair ever appeared twice, only the upper row would be used. The
// same English word may appear under several contexts with different Portuguese, as "Color" under
// QPrintSettingsOutput and "Select Color" under QColorDialog show. Texts with no row here come
// back untranslated from this object.
constexpr Text kTexts[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Cancel", "Cancelar"},
    {"QPlatformTheme", "Open", "Abrir"},
    {"QPlatformTheme", "Save", "Guardar"},
    {"QPlatformTheme", "Close", "Fechar"},
    {"QPlatformTheme", "Apply", "Aplicar"},
    {"QPlatformTheme", "Discard", "Não guardar"},
    {"QPlatformTheme", "Help", "Ajuda"},
    {"QPlatformTheme", "Yes", "Sim"},
    {"QPlatformTheme", "No", "Não"},
    {"QPlatformTheme", "&Yes", "&Sim"},
    {"QPlatformTheme", "&No", "&Não"},

    {"QFileDialog", "Look in:", "Procurar em:"},
    {"QFileDialog", "File &name:", "&Nome do ficheiro:"},
    {"QFileDialog", "Files of type:", "Ficheiros do tipo:"},
    {"QFileDialog", "&Open", "&Abrir"},
    {"QFileDialog", "&Save", "&Guardar"},
    {"QFileDialog", "&New Folder", "&Nova pasta"},
    {"QFileDialog", "Create New Folder", "Criar uma pasta nova"},
    {"QFileDialog", "Create a New Folder", "Criar uma pasta nova"},
    {"QFileDialog", "&Rename", "&Mudar o nome"},
    {"QFileDialog", "Show &hidden files", "Mostrar os ficheiros &ocultos"},
    {"QFileDialog", "All Files (*)", "Todos os ficheiros (*)"},
    {"QFileDialog", "Back", "Recuar"},
    {"QFileDialog", "Forward", "Avançar"},
    {"QFileDialog", "Go back", "Recuar"},
    {"QFileDialog", "Go forward", "Avançar"},
    {"QFileDialog", "Parent Directory", "Pasta acima"},
    {"QFileDialog", "Go to the parent directory", "Ir para a pasta acima"},
    {"QFileDialog", "List View", "Vista de lista"},
    {"QFileDialog", "Detail View", "Vista detalhada"},
    {"QFileDialog", "Change to list view mode", "Mostrar em lista"},
    {"QFileDialog", "Change to detail view mode", "Mostrar com detalhes"},
    {"QFileDialog", "List of places and bookmarks", "Locais e marcadores"},
    {"QFileDialog", "Sidebar", "Barra lateral"},
    {"QFileDialog", "Files", "Ficheiros"},
    {"QFileSystemModel", "Computer", "Computador"},
    {"QAbstractFileIconProvider", "Folder", "Pasta"},
    {"QAbstractFileIconProvider", "Drive", "Unidade"},
    {"QAbstractFileIconProvider", "File", "Ficheiro"},
    {"QAbstractFileIconProvider", "%1 File", "Ficheiro %1"},

    {"QColorDialog", "Select Color", "Escolher a cor"},
    {"QColorDialog", "&Basic colors", "Cores &básicas"},
    {"QColorDialog", "&Custom colors", "Cores &personalizadas"},
    {"QColorDialog", "&Add to Custom Colors", "&Acrescentar às cores personalizadas"},
    {"QColorDialog", "&Pick Screen Color", "&Escolher uma cor do ecrã"},
    {"QColorDialog", "Hu&e:", "&Matiz:"},
    {"QColorDialog", "A&lpha channel:", "Canal &alfa:"},
    {"QColorDialog", "&HTML:", "&HTML:"},

    {"QPrintDialog", "Print", "Imprimir"},
    {"QPrintDialog", "&Print", "&Imprimir"},
    {"QPrintDialog", "&Options >>", "&Opções >>"},
    {"QPrintDialog", "&Options <<", "&Opções <<"},
    {"QPrintDialog", "All Pages", "Todas as páginas"},
    {"QPrintDialog", "Odd Pages", "Páginas ímpares"},
    {"QPrintDialog", "Even Pages", "Páginas pares"},
    {"QPrintDialog", "Local file", "Ficheiro local"},
    {"QPrintDialog", "Print to File (PDF)", "Imprimir para um ficheiro (PDF)"},
    {"QPrintDialog", "Write PDF file", "Ficheiro PDF"},
    {"QPrintWidget", "&Name:", "&Nome:"},
    {"QPrintWidget", "P&roperties", "P&ropriedades"},
    {"QPrintWidget", "Location:", "Localização:"},
    {"QPrintWidget", "Type:", "Tipo:"},
    {"QPrintWidget", "Output &file:", "&Ficheiro de saída:"},
    {"QPrintWidget", "Preview", "Pré-visualização"},
    {"QPrintSettingsOutput", "Output Settings", "Definições de saída"},
    {"QPrintSettingsOutput", "Copies:", "Cópias:"},
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput", "Current Page", "Página actual"},
    {"QPrintSettingsOutput", "Page Set:", "Páginas:"},
    {"QPrintSettingsOutput", "Reverse", "Ordem inversa"},
    {"QPrintSettingsOutput", "Color Mode", "Cor"},
    {"QPrintSettingsOutput", "Color", "Cores"},
    {"QPrintSettingsOutput", "Grayscale", "Tons de cinzento"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impressão nos dois lados"},
    {"QPrintSettingsOutput", "Off", "Não"},
    {"QPrintSettingsOutput", "Long side binding", "Encadernação no lado maior"},
    {"QPrintSettingsOutput", "Short side binding", "Encadernação no lado menor"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
     "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indique páginas ou intervalos separados por vírgulas; um intervalo são dois números "
     "separados por um hífen. Por exemplo, 3,5-7,9 imprime as páginas 3, 5, 6, 7 e 9."},

    {"QFileSystemModel", "Date Modified", "Data de modificação"},
    {"QFileDialog", "&Delete", "&Apagar"},
    {"QTabBar", "Scroll Left", "Deslocar para a esquerda"},
    {"QTabBar", "Scroll Right", "Deslocar para a direita"},

    // The printer's properties: paper, page layout and the print job.
    {"QPrintPropertiesDialog", "Printer Properties", "Propriedades da impressora"},
    {"QPrintPropertiesDialog", "Job Options", "Opções do trabalho"},
    {"QPrintPropertiesWidget", "Page", "Página"},
    {"QPrintPropertiesWidget", "Advanced", "Avançadas"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Há opções em conflito. Corrija-as, por favor."},
    {"QPageSetupWidget", "Paper", "Papel"},
    {"QPageSetupWidget", "Page size:", "Tamanho da página:"},
    {"QPageSetupWidget", "Paper source:", "Origem do papel:"},
    {"QPageSetupWidget", "Width:", "Largura:"},
    {"QPageSetupWidget", "Height:", "Altura:"},
    {"QPageSetupWidget", "Custom", "Personalizado"},
    {"QPageSetupWidget", "Millimeters (mm)", "Milímetros (mm)"},
    {"QPageSetupWidget", "Inches (in)", "Polegadas (pol)"},
    {"QPageSetupWidget", "Points (pt)", "Pontos (pt)"},
    {"QPageSetupWidget", "Pica (P̸)", "Paicas (P̸)"},
    {"QPageSetupWidget", "Didot (DD)", "Pontos Didot (DD)"},
    {"QPageSetupWidget", "Cicero (CC)", "Cíceros (CC)"},
    {"QPageSetupWidget", "Orientation", "Orientação"},
    {"QPageSetupWidget", "Portrait", "Retrato"},
    {"QPageSetupWidget", "Landscape", "Paisagem"},
    {"QPageSetupWidget", "Reverse landscape", "Paisagem invertida"},
    {"QPageSetupWidget", "Reverse portrait", "Retrato invertido"},
    {"QPageSetupWidget", "Margins", "Margens"},
    {"QPageSetupWidget", "top margin", "margem superior"},
    {"QPageSetupWidget", "left margin", "margem esquerda"},
    {"QPageSetupWidget", "right margin", "margem direita"},
    {"QPageSetupWidget", "bottom margin", "margem inferior"},
    {"QPageSetupWidget", "Page Layout", "Disposição das páginas"},
    {"QPageSetupWidget", "Page order:", "Ordem das páginas:"},
    {"QPageSetupWidget", "Pages per sheet:", "Páginas por folha:"},
    {"QPrintDialog", "Left to Right, Top to Bottom",
     "Da esquerda para a direita, de cima para baixo"},
    {"QPrintDialog", "Left to Right, Bottom to Top",
     "Da esquerda para a direita, de baixo para cima"},
    {"QPrintDialog", "Right to Left, Bottom to Top",
     "Da direita para a esquerda, de baixo para cima"},
    {"QPrintDialog", "Right to Left, Top to Bottom",
     "Da direita para a esquerda, de cima para baixo"},
    {"QPrintDialog", "Bottom to Top, Left to Right",
     "De baixo para cima, da esquerda para a direita"},
    {"QPrintDialog", "Bottom to Top, Right to Left",
     "De baixo para cima, da direita para a esquerda"},
    {"QPrintDialog", "Top to Bottom, Left to Right",
     "De cima para baixo, da esquerda para a direita"},
    {"QPrintDialog", "Top to Bottom, Right to Left",
     "De cima para baixo, da direita para a esquerda"},
    {"QCupsJobWidget", "Job", "Trabalho"},
    {"QCupsJobWidget", "Job Control", "Controlo do trabalho"},
    {"QCupsJobWidget", "Scheduled printing:", "Impressão agendada:"},
    {"QCupsJobWidget", "Print Immediately", "Imprimir imediatamente"},
    {"QCupsJobWidget", "Hold Indefinitely", "Reter indefinidamente"},
    {"QCupsJobWidget", "Day (06:00 to 17:59)", "De dia (das 06:00 às 17:59)"},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", "De noite (das 18:00 às 05:59)"},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", "Segundo turno (das 16:00 às 23:59)"},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", "Terceiro turno (das 00:00 às 07:59)"},
    {"QCupsJobWidget", "Weekend (Saturday to Sunday)", "Fim-de-semana (sábado e domingo)"},
    {"QCupsJobWidget", "Specific Time", "A uma hora marcada"},
    {"QCupsJobWidget", "Billing information:", "Dados de facturação:"},
    {"QCupsJobWidget", "Job priority:", "Prioridade do trabalho:"},
    {"QCupsJobWidget", "Banner Pages", "Páginas de rosto"},
    {"QCupsJobWidget", "Start:", "Início:"},
    {"QCupsJobWidget", "End:", "Fim:"},
    {"QCupsJobWidget", "None", "Nenhuma"},
    {"QCupsJobWidget", "Standard", "Normal"},
    {"QCupsJobWidget", "Unclassified", "Não classificado"},
    {"QCupsJobWidget", "Confidential", "Confidencial"},
    {"QCupsJobWidget", "Classified", "Classificado"},
    {"QCupsJobWidget", "Secret", "Secreto"},
    {"QCupsJobWidget", "Top Secret", "Ultra-secreto"},

    // Paper sizes whose names are words.
    {"QPageSize", "%1 x %2 in", "%1 x %2 pol"},
    {"QPageSize", "Letter / ANSI A", "Carta / ANSI A"},
    {"QPageSize", "Letter Extra", "Carta extra"},
    {"QPageSize", "Letter Plus", "Carta maior"},
    {"QPageSize", "Letter Small", "Carta pequena"},
    {"QPageSize", "Legal Extra", "Legal extra"},
    {"QPageSize", "Executive (7.5 x 10 in)", "Executivo (7,5 x 10 pol)"},
    {"QPageSize", "Executive (7.25 x 10.5 in)", "Executivo (7,25 x 10,5 pol)"},
    {"QPageSize", "Folio (8.27 x 13 in)", "Fólio (8,27 x 13 pol)"},
    {"QPageSize", "Ledger / ANSI B", "Livro-razão / ANSI B"},
    {"QPageSize", "Tabloid / ANSI B", "Tablóide / ANSI B"},
    {"QPageSize", "Tabloid Extra", "Tablóide extra"},
    {"QPageSize", "A3 Extra", "A3 extra"},
    {"QPageSize", "A4 Extra", "A4 extra"},
    {"QPageSize", "A4 Plus", "A4 maior"},
    {"QPageSize", "A4 Small", "A4 pequeno"},
    {"QPageSize", "A5 Extra", "A5 extra"},
    {"QPageSize", "B5 Extra", "B5 extra"},
    {"QPageSize", "Architect A", "Arquitecto A"},
    {"QPageSize", "Architect B", "Arquitecto B"},
    {"QPageSize", "Architect C", "Arquitecto C"},
    {"QPageSize", "Architect D", "Arquitecto D"},
    {"QPageSize", "Architect E", "Arquitecto E"},
    {"QPageSize", "Note", "Nota"},
    {"QPageSize", "Statement", "Extracto"},
    {"QPageSize", "Postcard", "Postal"},
    {"QPageSize", "Double Postcard", "Postal duplo"},
    {"QPageSize", "PRC 32K Big", "PRC 32K grande"},
    {"QPageSize", "Fan-fold US (14.875 x 11 in)", "Contínuo EUA (14,875 x 11 pol)"},
    {"QPageSize", "Fan-fold German (8.5 x 12 in)", "Contínuo alemão (8,5 x 12 pol)"},
    {"QPageSize", "Fan-fold German Legal (8.5 x 13 in)", "Contínuo alemão Legal (8,5 x 13 pol)"},
    {"QPageSize", "Envelope US 9", "Envelope EUA 9"},
    {"QPageSize", "Envelope US 10", "Envelope EUA 10"},
    {"QPageSize", "Envelope US 11", "Envelope EUA 11"},
    {"QPageSize", "Envelope US 12", "Envelope EUA 12"},
    {"QPageSize", "Envelope US 14", "Envelope EUA 14"},
    {"QPageSize", "Envelope Invite", "Envelope de convite"},
    {"QPageSize", "Envelope Italian", "Envelope italiano"},
    {"QPageSize", "Envelope Personal", "Envelope pessoal"},

    {"QFontDialog", "Select Font", "Escolher o tipo de letra"},
    {"QFontDialog", "&Font", "&Tipo de letra"},
    {"QFontDialog", "Font st&yle", "&Estilo"},
    {"QFontDialog", "Stri&keout", "&Riscado"},
    {"QFontDialog", "&Underline", "&Sublinhado"},
    {"QFontDialog", "Wr&iting System", "S&istema de escrita"},
    {"QFontDatabase", "Any", "Qualquer"},
    {"QFontDatabase", "Normal", "Normal"},
    {"QFontDatabase", "Italic", "Itálico"},
    {"QFontDatabase", "Oblique", "Oblíquo"},
    {"QFontDatabase", "Bold", "Negrito"},
    {"QFontDatabase", "Bold Italic", "Negrito itálico"},
    {"QFontDatabase", "Bold Oblique", "Negrito oblíquo"},
    {"QFontDatabase", "Latin", "Latino"},
    {"QFontDatabase", "Greek", "Grego"},
    {"QFontDatabase", "Cyrillic", "Cirílico"},
    {"QFontDatabase", "Symbol", "Símbolos"},
};

} // namespace

// Installs itself on construction, so the table is in use for exactly as long as this object
// lives. It must not be moved or copied while installed, because Qt holds its address.
DialogTexts::DialogTexts()
{
    // Qt asks the most recently installed translator first, so this table takes precedence over
    // translators installed before it and yields to any installed after it. Installing also sends
    // a LanguageChange event, which lets widgets that are already open retranslate their texts.
    QCoreApplication::installTranslator(this);
}

// Undoes the constructor's installation, so Qt is never left holding a pointer to a destroyed
// translator.
DialogTexts::~DialogTexts()
{
    // After removal, dialogs created from then on fall back to the other installed translators or
    // to Qt's English source texts. Widgets that are still open receive a LanguageChange event
    // again.
    QCoreApplication::removeTranslator(this);
}

// Ignores the disambiguation and plural count that Qt passes, so every disambiguation and every
// number for a given context and source gets the same Portuguese text. For example,
// translate("QPlatformTheme", "Cancel") returns "Cancelar", while translate("QFileDialog",
// "Cancel") returns an empty string because no row has that pair.
QString DialogTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    // Guards the strcmp calls below, which must not be given a null pointer. A null context or
    // source is treated like an unknown text.
    if (!context || !sourceText)
        return {};
    // Linear scan over the whole table, a couple of hundred rows, for each string a dialog asks
    // for. This costs a little on each lookup but needs no index that could drift out of step with
    // the table.
    for (const Text& t : kTexts) {
        // Both strings must match exactly, case and mnemonic included. A text whose context
        // matches but whose source differs by one character, such as "Open" against "&Open", falls
        // through to the next row and, failing all rows, to the empty result.
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
            return QString::fromUtf8(t.portuguese);
    }
    // A null QString tells Qt that this translator has no entry, so Qt moves on to the next
    // installed translator and, if none answers, shows the English source text unchanged.
    return {};
}

} // namespace lumedra::ui
