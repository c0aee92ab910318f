// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/dialog_texts.h"

#include <QCoreApplication>

#include <cstring>

namespace lumedra::editor {

namespace {

// One row of the table: the context Qt passes to its translators (the class whose text it is), the
// English text exactly as Qt writes it, and the European Portuguese to show instead, in UTF-8.
// Both keys must match byte for byte, so an ampersand or a trailing colon makes a different row:
// "&Yes" and "Yes" each need their own.
struct Text {
    const char* context;
    const char* source;
    const char* portuguese;
};

// Searched from the top on every lookup, and the first row whose context and text both match wins,
// so a later row with the same pair would never be used. Different English texts with the same
// Portuguese, such as "Back" and "Go back", are separate rows because the English is the key.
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

// Installs itself with the application for as long as the object exists, so a local DialogTexts
// covers exactly the dialogs shown while it is in scope. Qt asks the most recently installed
// translator first, so these rows take precedence over translators installed earlier.
DialogTexts::DialogTexts()
{
    QCoreApplication::installTranslator(this);
}

// Removed before the object goes, so the application never keeps a pointer to a destroyed
// translator.
DialogTexts::~DialogTexts()
{
    QCoreApplication::removeTranslator(this);
}

// The disambiguation and the plural count are ignored: a text is found by context and English
// alone, whatever the number. An empty string tells Qt this translator has nothing, and Qt then
// tries the other translators or keeps the English.
QString DialogTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    // Qt may pass a null context or text; strcmp must not see a null pointer, so these give no
    // translation.
    if (!context || !sourceText)
        return {};
    // For example ("QPlatformTheme", "&No") gives "&Não", while ("QFileDialog", "OK") gives
    // nothing because only the "QPlatformTheme" row holds "OK".
    for (const Text& t : kTexts) {
        // Case-sensitive and exact: "Look in:" without its colon would not match.
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
            return QString::fromUtf8(t.portuguese);
    }
    // No row matched, so Qt falls back as for a null context.
    return {};
}

} // namespace lumedra::editor
