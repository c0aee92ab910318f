// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The comments editor's commands: the table that says all about each, and the menus, the
// toolbar and the keys that share them.
#include "editor/form4.h"

#include "editor/form6.h"
#include "editor/rich_text_area.h"
#include "editor/toolbar_button.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace lumedra::editor {

namespace {

// The toolbar's buttons are 345 x 330 twips (16-pixel pictures); a gap of three empty
// placeholder slots separates the groups.
constexpr int kButtonWidthPx = 23;
// Unlike the toolbar's height, these sizes are fixed in pixels and do not pass through ui::px; at
// 15 twips a pixel, the 345 x 330 twips of a button come to these 23 x 22.
constexpr int kButtonHeightPx = 22;
// Only a DropDown button gets this width, which on this toolbar is the line spacing button alone,
// so it has room for its arrow beside the picture.
constexpr int kDropDownWidthPx = 36;
// A gap is three of these, so each group after the first starts 24 pixels to the right of the end
// of the group before it.
constexpr int kPlaceholderPx = 8;

// The entries of the line spacing menu, in order, with their access letters.
const char* const kSpacingEntries[] = {"&1 espaço", "1.&5 espaço", "&2 espaços", "2.5 &espaços",
                                       "&3 espaços"};

} // namespace

// One of the page's commands: everything about it, in one place. Its action is shared by its
// menu entry, its toolbar button (if it has one; the toolbar's table places it) and its keys.
struct Form4::CommandSpec {
    // The action goes into m_commands at this index; buildCommands asserts that no id is given
    // twice.
    Command id;
    const char* text;               // the menu entry, & before its access letter
    const char* toolTip = nullptr;  // on the toolbar, before the keys (none: the entry's words)
    const char* description;        // what it does, for screen readers
    const char* keys = nullptr;     // the key shown, in portable text ("Ctrl+B")
    const char* moreKeys = nullptr; // one more, not shown
    // Added after keys and moreKeys, leaving out any binding already there: Ctrl+B with
    // QKeySequence::Bold ends up once.
    QKeySequence::StandardKey alsoKeys = QKeySequence::UnknownKey; // the platform's, besides
    const char* themeIcon = nullptr; // the desktop's picture, where its theme has one
    const char* asset = nullptr;     // our own, in assets/editor/
    // For a checkable action, run receives the action's new on or off state; for the others it
    // receives false.
    bool checkable = false;          // on or off, as the selection's format is
    // True unless the table says otherwise. Such actions go into m_editingCommands, which
    // showCommandStates turns off while the page's content is disabled.
    bool editing = true;             // acts on the text: waits while a file is read
    // Every entry gives a lambda that captures nothing, so it converts to this plain function
    // pointer. That is what lets the table be a constexpr array.
    void (*run)(Form4& page, bool checked) = nullptr;
};

// Makes one QAction per command, owned by the page, and the line spacing menu. buildMenus and
// buildToolbar read both through command() and m_spacingMenu, so this has to run before them.
void Form4::buildCommands()
{
    using C = Command;
    // Designated initializers must keep the order in which CommandSpec declares its fields. Any
    // field left out takes its default, so most entries set editing only where it is false.
    static constexpr CommandSpec kCommands[] = {
        {.id = C::Sair,
         .text = "&Fechar este editor",
         .toolTip = "Fechar esta página",
         .description = "Fecha o editor; se houver alterações por guardar, pergunta antes.",
         .themeIcon = "application-exit",
         .asset = "sair",
         .editing = false,
         // Last: whoever listens may unload the page.
         .run = [](Form4& f, bool) { emit f.leaveRequested(ui::PageId::None); }},
        {.id = C::Abrir,
         .text = "&Abrir...",
         .toolTip = "Abrir um ficheiro",
         .description = "Abre um ficheiro de comentários.",
         .keys = "Ctrl+O",
         .alsoKeys = QKeySequence::Open,
         .themeIcon = "document-open",
         .asset = "abrir",
         .editing = false,
         .run = [](Form4& f, bool) { f.openCommentsFile(); }},
        // The toolbar's "Guardar" of the page's design asks for the name each time.
        {.id = C::GuardarComo,
         .text = "Guardar &como...",
         .toolTip = "Guardar como ...",
         .description = "Guarda os comentários num ficheiro RTF, com o nome que escolher.",
         .keys = "Ctrl+Shift+S",
         .alsoKeys = QKeySequence::SaveAs,
         .themeIcon = "document-save-as",
         .asset = "guardar",
         .editing = false,
         .run = [](Form4& f, bool) { f.saveCommentsFile(); }},
        {.id = C::Imprimir,
         .text = "&Imprimir...",
         .toolTip = "Imprimir",
         .description = "Imprime os comentários.",
         .keys = "Ctrl+P",
         .alsoKeys = QKeySequence::Print,
         .themeIcon = "document-print",
         .asset = "imprimir",
         .run = [](Form4& f, bool) { f.printComments(); }},
        {.id = C::Negrito,
         .text = "&Negrito",
         .toolTip = "Negrito",
         .description = "Põe ou tira o negrito no texto seleccionado.",
         .keys = "Ctrl+B",
         .alsoKeys = QKeySequence::Bold,
         .themeIcon = "format-text-bold",
         .asset = "negrito",
         .checkable = true,
         .run = [](Form4& f, bool on) { f.m_texto->setSelBold(on); }},
        {.id = C::Sublinhado,
         .text = "&Sublinhado",
         .toolTip = "Sublinhado",
         .description = "Põe ou tira o sublinhado no texto seleccionado.",
         .keys = "Ctrl+U",
         .alsoKeys = QKeySequence::Underline,
         .themeIcon = "format-text-underline",
         .asset = "sublinhado",
         .checkable = true,
         .run = [](Form4& f, bool on) { f.m_texto->setSelUnderline(on); }},
        {.id = C::Italico,
         .text = "&Itálico",
         .toolTip = "Itálico",
         .description = "Põe ou tira o itálico no texto seleccionado.",
         .keys = "Ctrl+I",
         .alsoKeys = QKeySequence::Italic,
         .themeIcon = "format-text-italic",
         .asset = "italico",
         .checkable = true,
         .run = [](Form4& f, bool on) { f.m_texto->setSelItalic(on); }},
        {.id = C::Truncado,
         .text = "&Truncado",
         .toolTip = "Truncado",
         .description = "Risca o texto seleccionado, ou tira-lhe o risco.",
         .themeIcon = "format-text-strikethrough",
         .asset = "truncado",
         .checkable = true,
         .run = [](Form4& f, bool on) { f.m_texto->setSelStrikeThru(on); }},
        {.id = C::Marcas,
         .text = "M&arcas",
         .toolTip = "Marcas",
         .description = "Põe ou tira marcas no início dos parágrafos seleccionados.",
         .themeIcon = "format-list-unordered",
         .asset = "marcas",
         .checkable = true,
         .run = [](Form4& f, bool on) { f.m_texto->setSelBullet(on); }},
        {.id = C::Maiusculas,
         .text = "&Maiúsculas",
         .toolTip = "Maiúsculas",
         .description = "Passa o texto seleccionado a maiúsculas.",
         .themeIcon = "format-text-uppercase",
         .asset = "maiusculas",
         .run = [](Form4& f, bool) { f.m_texto->changeSelCase(true); }},
        {.id = C::Minusculas,
         .text = "Minúsc&ulas",
         .toolTip = "Minúsculas",
         .description = "Passa o texto seleccionado a minúsculas.",
         .themeIcon = "format-text-lowercase",
         .asset = "minusculas",
         .run = [](Form4& f, bool) { f.m_texto->changeSelCase(false); }},
        {.id = C::Cor,
         .text = "C&or das letras...",
         .toolTip = "Cor das letras",
         .description = "Escolhe a cor das letras do texto seleccionado.",
         .themeIcon = "format-text-color",
         .asset = "cor",
         .run = [](Form4& f, bool) { f.chooseColor(); }},
        {.id = C::SeleccionarTudo,
         .text = "&Seleccionar tudo",
         .toolTip = "Seleccionar tudo",
         .description = "Selecciona todo o texto.",
         .keys = "Ctrl+A",
         .alsoKeys = QKeySequence::SelectAll,
         .themeIcon = "edit-select-all",
         .asset = "seleccionar-tudo",
         .run = [](Form4& f, bool) { f.selectAll(); }},
        {.id = C::Copiar,
         .text = "&Copiar",
         .toolTip = "Copiar",
         .description = "Copia o texto seleccionado, com a formatação.",
         .keys = "Ctrl+C",
         .alsoKeys = QKeySequence::Copy,
         .themeIcon = "edit-copy",
         .asset = "copiar",
         .run = [](Form4& f, bool) { f.copyToClipboard(false); }},
        {.id = C::Colar,
         .text = "Co&lar",
         .toolTip = "Colar",
         .description = "Cola o texto copiado no lugar da selecção.",
         .keys = "Ctrl+V",
         .alsoKeys = QKeySequence::Paste,
         .themeIcon = "edit-paste",
         .asset = "colar",
         .run = [](Form4& f, bool) { f.m_texto->paste(); }},
        {.id = C::Cortar,
         .text = "Cor&tar",
         .toolTip = "Cortar",
         .description = "Corta o texto seleccionado, com a formatação.",
         .keys = "Ctrl+X",
         .alsoKeys = QKeySequence::Cut,
         .themeIcon = "edit-cut",
         .asset = "cortar",
         .run = [](Form4& f, bool) { f.copyToClipboard(true); }},
        {.id = C::AlinharEsquerda,
         .text = "Alinhar à &esquerda",
         .toolTip = "Alinhar o texto à esquerda",
         .description = "Alinha os parágrafos seleccionados à esquerda.",
         .keys = "Ctrl+L",
         .themeIcon = "format-justify-left",
         .asset = "alinhar-esquerda",
         .run = [](Form4& f, bool) { f.align(0); }},
        {.id = C::AlinharCentro,
         .text = "Alinhar ao &centro",
         .toolTip = "Alinhar o texto ao centro",
         .description = "Centra os parágrafos seleccionados.",
         .keys = "Ctrl+E",
         .themeIcon = "format-justify-center",
         .asset = "alinhar-centro",
         .run = [](Form4& f, bool) { f.align(2); }},
        {.id = C::AlinharDireita,
         .text = "Alinhar à &direita",
         .toolTip = "Alinhar o texto à direita",
         .description = "Alinha os parágrafos seleccionados à direita.",
         .keys = "Ctrl+R",
         .themeIcon = "format-justify-right",
         .asset = "alinhar-direita",
         .run = [](Form4& f, bool) { f.align(1); }},
        // Its spacings are chosen from its menu, which the button opens.
        {.id = C::EspacoLinhas,
         .text = "Es&paço entre linhas",
         .toolTip = "Espaço entre linhas",
         .description = "Abre a lista dos espaços entre linhas, de 1 a 3 espaços, para os "
                        "parágrafos seleccionados.",
         .themeIcon = "format-line-spacing-double",
         .asset = "espaco-linhas",
         .run = [](Form4& f, bool) { f.button(C::EspacoLinhas)->showMenu(); }},
        {.id = C::IndenteEsquerda,
         .text = "Indentar à es&querda",
         .toolTip = "Indentar à esquerda",
         .description = "Afasta os parágrafos seleccionados 2 cm da margem esquerda.",
         .themeIcon = "format-indent-more",
         .asset = "indente-esquerda",
         .run = [](Form4& f, bool) { f.m_texto->setSelLeftIndent(kIndentCm); }},
        {.id = C::IndenteDireita,
         .text = "Indentar à di&reita",
         .toolTip = "Indentar à direita",
         .description = "Afasta os parágrafos seleccionados 2 cm da margem direita.",
         .asset = "indente-direita",
         .run = [](Form4& f, bool) { f.m_texto->setSelRightIndent(kIndentCm); }},
        {.id = C::Procurar,
         .text = "&Procurar...",
         .toolTip = "Procurar",
         .description = "Abre a janela de procura.",
         .keys = "Ctrl+F",
         .alsoKeys = QKeySequence::Find,
         .themeIcon = "edit-find",
         .asset = "procurar",
         .run = [](Form4& f, bool) { f.showFindDialog(); }},
        {.id = C::MudarLetra,
         .text = "Tipo de &letra...",
         .toolTip = "Escolher tipo de letra",
         .description = "Escolhe o tipo, o tamanho, os efeitos e a cor das letras.",
         .themeIcon = "preferences-desktop-font",
         .asset = "mudar-letra",
         .run = [](Form4& f, bool) { f.chooseFont(); }},
        {.id = C::Margens,
         .text = "Mar&gens",
         .toolTip = "Margens de 2 cm em todo o texto",
         .description = "Põe margens de 2 cm de cada lado em todos os parágrafos do texto.",
         .asset = "margens",
         .run = [](Form4& f, bool) { f.setMargins(); }},

        {.id = C::Guardar,
         .text = "&Guardar",
         .description = "Guarda os comentários no seu ficheiro; da primeira vez, pergunta o "
                        "nome.",
         .keys = "Ctrl+S",
         .alsoKeys = QKeySequence::Save,
         .themeIcon = "document-save",
         .asset = "guardar",
         .editing = false,
         .run = [](Form4& f, bool) { f.saveComments(); }},
        {.id = C::Anular,
         .text = "&Anular",
         .description = "Anula a última alteração.",
         .keys = "Ctrl+Z",
         .alsoKeys = QKeySequence::Undo,
         .themeIcon = "edit-undo",
         .run = [](Form4& f, bool) { f.m_texto->undo(); }},
        {.id = C::Refazer,
         .text = "&Refazer",
         .description = "Refaz a última alteração anulada.",
         .keys = "Ctrl+Y",
         .alsoKeys = QKeySequence::Redo,
         .themeIcon = "edit-redo",
         .run = [](Form4& f, bool) { f.m_texto->redo(); }},
        {.id = C::ProcurarSeguinte,
         .text = "Procurar s&eguinte",
         .description = "Procura a ocorrência seguinte do último texto procurado.",
         .keys = "F3",
         .alsoKeys = QKeySequence::FindNext,
         .run = [](Form4& f, bool) { f.findNext(); }},
        {.id = C::Justificar,
         .text = "&Justificar",
         .description = "Alinha os parágrafos seleccionados à esquerda e à direita.",
         .keys = "Ctrl+J",
         .themeIcon = "format-justify-fill",
         .run = [](Form4& f, bool) { f.align(3); }},
        // F6 moves between the parts of a window in most programs; desktops that keep Alt+F10
        // for themselves (GNOME, Xfce) leave it alone.
        {.id = C::BarraDeFerramentas,
         .text = "Ir para a &barra de ferramentas",
         .description = "Passa para o primeiro botão da barra de ferramentas, ou dela de volta "
                        "ao texto; as setas e o Tab passam de um botão a outro, o Espaço carrega "
                        "no botão, o Escape volta ao texto.",
         .keys = "F6",
         .moreKeys = "Alt+F10",
         .editing = false,
         .run = [](Form4& f, bool) { f.focusToolbar(); }},
        {.id = C::Instrucoes,
         .text = "&Instruções",
         .description = "Mostra as instruções do programa.",
         .keys = "F1",
         .alsoKeys = QKeySequence::HelpContents,
         .themeIcon = "help-contents",
         .editing = false,
         .run = [](Form4& f, bool) { emit f.showRequested(ui::PageId::Instructions); }},
    };
    // This and the once-each assertion in the loop go together: kCommandCount entries with no id
    // repeated fill every slot of m_commands.
    static_assert(std::size(kCommands) == kCommandCount);

    for (const CommandSpec& spec : kCommands) {
        // Parented to the page, so Qt deletes the action with it. The text keeps its & for the
        // menu's access letter.
        auto* action = new QAction(QString::fromUtf8(spec.text), this);
        // There are three cases. With a theme name and an asset (Guardar), the desktop's picture
        // is used and our SVG stands in where the theme lacks it. With an asset only
        // (IndenteDireita, Margens), ours is used. With a theme name only (Justificar), the icon
        // may be empty. With neither (ProcurarSeguinte), there is no icon.
        if (spec.asset) {
            // For asset "sair" this names the resource ":/editor/sair.svg".
            const QIcon ours(QStringLiteral(":/editor/%1.svg").arg(QLatin1String(spec.asset)));
            action->setIcon(spec.themeIcon ? QIcon::fromTheme(QLatin1String(spec.themeIcon), ours)
                                           : ours);
        } else if (spec.themeIcon) {
            action->setIcon(QIcon::fromTheme(QLatin1String(spec.themeIcon)));
        }
        // The list is in order: the shown key, then moreKeys, then the platform's bindings. Its
        // first entry is the one the menu and the tooltip show. For BarraDeFerramentas it is F6
        // then Alt+F10, with nothing from the platform because alsoKeys stays UnknownKey.
        QList<QKeySequence> keys;
        for (const char* key : {spec.keys, spec.moreKeys}) {
            if (key)
                keys << QKeySequence(QString::fromLatin1(key));
        }
        // For UnknownKey this adds nothing; for the others it may add the platform's other
        // bindings for the same standard command.
        for (const QKeySequence& key : QKeySequence::keyBindings(spec.alsoKeys)) {
            if (!keys.contains(key))
                keys << key;
        }
        // An empty list, as for Cor, Marcas or Margens, leaves the action with no keys.
        action->setShortcuts(keys);
        // The button's words: its tooltip, then the keys, and its name for screen readers.
        if (spec.toolTip)
            action->setIconText(QString::fromUtf8(spec.toolTip));
        // Where toolTip is null, Qt derives the icon text from the entry's words without the &,
        // and for Guardar the tooltip becomes "Guardar (Ctrl+S)". NativeText then shows the key in
        // the platform's own form.
        QString toolTip = action->iconText();
        if (!keys.isEmpty())
            toolTip += QStringLiteral(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
        action->setToolTip(toolTip);
        // buildToolbar reads this back as each button's accessible description.
        action->setWhatsThis(QString::fromUtf8(spec.description));
        action->setCheckable(spec.checkable);
        // run is copied into the lambda by value, so the connection does not depend on the table
        // once the loop is done.
        connect(action, &QAction::triggered, this,
                [this, run = spec.run](bool checked) { run(*this, checked); });
        // This check exists only in debug builds; in a release build a repeated id would overwrite
        // the earlier action.
        Q_ASSERT(!m_commands[size_t(spec.id)]); // once each
        m_commands[size_t(spec.id)] = action;
        // Sair, Abrir, GuardarComo, Guardar, BarraDeFerramentas and Instrucoes stay out of this
        // list, so they can still be used while a file is read.
        if (spec.editing)
            m_editingCommands << action;
    }

    // One menu, parented to the page, is shared. It appears as the Formato menu's submenu and,
    // through buildToolbar, as the EspaçoLinhas button's drop-down. Its title is the command's
    // text, & included.
    m_spacingMenu = new QMenu(command(C::EspacoLinhas)->text(), this);
    m_spacingMenu->setObjectName(QStringLiteral("EspaçoLinhasMenu"));
    // Entries are numbered from 1 in their order. "&1 espaço" calls lineSpacingChosen(1) and "&3
    // espaços" calls lineSpacingChosen(5).
    for (int i = 0; i < int(std::size(kSpacingEntries)); ++i) {
        connect(m_spacingMenu->addAction(QString::fromUtf8(kSpacingEntries[i])),
                &QAction::triggered, this, [this, i] { lineSpacingChosen(i + 1); });
    }
}

// Each inner list is a group. A separator goes before every group but the first, since only then
// is the menu no longer empty.
QMenu* Form4::addMenu(const QString& title,
                      std::initializer_list<std::initializer_list<Command>> groups)
{
    // The menu bar is the page's own, from ui::PageWindow. Menus appear on it in the order they
    // are added here.
    auto* menu = menuBar()->addMenu(title);
    for (const auto& group : groups) {
        if (!menu->isEmpty())
            menu->addSeparator();
        for (Command id : group)
            menu->addAction(command(id));
    }
    return menu;
}

// The file menu comes from ui::PageWindow with its own quit entry, added last by addQuitEntry.
// Sair only closes the editor.
void Form4::buildMenus()
{
    using C = Command;
    QMenu* file = fileMenu();
    // Guardar, which has no button, is in this menu with GuardarComo, which the toolbar's
    // "Guardar" slot runs.
    file->addActions({command(C::Abrir), command(C::Guardar), command(C::GuardarComo)});
    file->addSeparator();
    file->addAction(command(C::Imprimir));
    file->addSeparator();
    file->addAction(command(C::Sair));
    addQuitEntry();

    addMenu(QStringLiteral("&Editar"), {{C::Anular, C::Refazer},
                                        {C::Cortar, C::Copiar, C::Colar},
                                        {C::SeleccionarTudo},
                                        {C::Procurar, C::ProcurarSeguinte}});
    QMenu* format =
        addMenu(QStringLiteral("F&ormato"),
                {{C::Negrito, C::Italico, C::Sublinhado, C::Truncado},
                 {C::MudarLetra, C::Cor},
                 {C::Maiusculas, C::Minusculas},
                 {C::AlinharEsquerda, C::AlinharCentro, C::AlinharDireita, C::Justificar},
                 {C::IndenteEsquerda, C::IndenteDireita, C::Margens, C::Marcas}});
    // It is added after the last group, with no separator before it.
    format->addMenu(m_spacingMenu);
    // The page shows itself whole: of a view there is only the way to its toolbar.
    addMenu(QStringLiteral("&Vista"), {{C::BarraDeFerramentas}});
    addMenu(QStringLiteral("&Ajuda"), {{C::Instrucoes}});
}

// The buttons are placed by hand at pixel positions from x, not by a layout. Each gets its
// command's action, so a click, a menu entry and a key all run the same thing.
void Form4::buildToolbar()
{
    using C = Command;
    using Kind = ToolbarButton::Kind;
    // Left to right: each button's key (its name in the page's design), its command, its kind,
    // and whether a gap of three empty placeholder slots comes before it.
    struct Slot {
        // The ToolbarButton gets this name, as written in the page's design, accents included.
        const char* key;
        Command id;
        Kind kind;
        bool gapBefore;
    };
    // The slots follow Command's order from Sair to Margens. The "Guardar" slot runs GuardarComo,
    // so the toolbar always asks for a name, as the note on that command's entry says.
    static constexpr Slot kSlots[] = {
        {"Sair", C::Sair, Kind::TwoState, false},
        {"Abrir", C::Abrir, Kind::TwoState, false},
        {"Guardar", C::GuardarComo, Kind::TwoState, false},
        {"Imprimir", C::Imprimir, Kind::TwoState, false},
        {"Negrito", C::Negrito, Kind::TwoState, true},
        {"Sublinhado", C::Sublinhado, Kind::TwoState, false},
        {"Itálico", C::Italico, Kind::TwoState, false},
        {"Truncado", C::Truncado, Kind::TwoState, false},
        {"Marcas", C::Marcas, Kind::TwoState, false},
        {"Maiúsculas", C::Maiusculas, Kind::TwoState, false},
        {"Minúsculas", C::Minusculas, Kind::TwoState, false},
        {"Cor", C::Cor, Kind::TwoState, false},
        {"SeleccionarTudo", C::SeleccionarTudo, Kind::TwoState, true},
        {"Copiar", C::Copiar, Kind::TwoState, false},
        {"Colar", C::Colar, Kind::TwoState, false},
        {"Cortar", C::Cortar, Kind::TwoState, false},
        {"AlinharEsquerda", C::AlinharEsquerda, Kind::TwoState, true},
        {"AlinharCentro", C::AlinharCentro, Kind::TwoState, false},
        {"AlinharDireita", C::AlinharDireita, Kind::TwoState, false},
        {"EspaçoLinhas", C::EspacoLinhas, Kind::DropDown, false},
        {"IndenteEsquerda", C::IndenteEsquerda, Kind::TwoState, false},
        {"IndenteDireita", C::IndenteDireita, Kind::TwoState, false},
        {"Procurar", C::Procurar, Kind::TwoState, false},
        {"MudarLetra", C::MudarLetra, Kind::Plain, false},
        {"Margens", C::Margens, Kind::Plain, false},
    };

    // The toolbar sits at the top of the content area and takes its width as it is at this moment.
    m_toolbar = new QWidget(content());
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setAccessibleName(QStringLiteral("Barra de ferramentas"));
    m_toolbar->setGeometry(0, 0, content()->width(), ui::px(kToolbarHeightTw));

    // Starting from 2, the first four buttons land at 2, 25, 48 and 71. The gap before Negrito
    // then moves x from 94 to 118.
    int x = 2;
    for (const Slot& slot : kSlots) {
        if (slot.gapBefore)
            x += 3 * kPlaceholderPx;
        QAction* action = command(slot.id);
        auto* b = new ToolbarButton(QString::fromUtf8(slot.key), slot.kind, action, m_toolbar);
        // Named as its tooltip says, without the keys; described by what it does.
        b->setAccessibleName(action->iconText());
        b->setAccessibleDescription(action->whatsThis());
        const int width = slot.kind == Kind::DropDown ? kDropDownWidthPx : kButtonWidthPx;
        // Each button sits 1 pixel below the toolbar's top edge.
        b->setGeometry(x, 1, width, kButtonHeightPx);
        x += width;
        // Commands with no slot, such as Guardar, Anular or Justificar, keep a null button. Only
        // EspacoLinhas's run reads a button, and that one is always set here.
        m_buttons[size_t(slot.id)] = b;
    }
    // The button's drop-down and Formato's submenu are the same menu, so disabling it in
    // showCommandStates affects both.
    button(C::EspacoLinhas)->setMenu(m_spacingMenu);
    // Escape on the toolbar goes back to the text.
    new QShortcut(
        QKeySequence(Qt::Key_Escape), m_toolbar, this, [this] { m_texto->setFocus(); },
        Qt::WidgetWithChildrenShortcut);
}

// The same key goes both ways: from the toolbar back to the text, and from anywhere else to the
// first button that can take the focus.
void Form4::focusToolbar()
{
    // This covers the focus being on any of the toolbar's buttons, not only the first.
    if (m_toolbar->isAncestorOf(QApplication::focusWidget())) {
        m_texto->setFocus(Qt::TabFocusReason); // and back
        return;
    }
    // Direct children only: the toolbar's buttons, which buildToolbar creates left to right.
    // Disabled buttons are skipped, and if every button is disabled the focus stays where it is.
    const auto buttons = m_toolbar->findChildren<ToolbarButton*>(Qt::FindDirectChildrenOnly);
    for (ToolbarButton* b : buttons) { // left to right
        if (b->isEnabled()) {
            b->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The page's content is disabled while a file is read, so its enabled state stands for "not
// reading".
void Form4::showCommandStates()
{
    const bool editing = content()->isEnabled(); // not while a file is read
    for (QAction* action : std::as_const(m_editingCommands))
        action->setEnabled(editing);
    // The spacing menu is not one of the commands' actions, so it is switched here on its own.
    m_spacingMenu->setEnabled(editing);
    const QTextDocument* document = m_texto->document();
    // Anular and Refazer are in m_editingCommands too, so the loop above already set them. These
    // lines must come after it, narrowing them to what the document can actually undo or redo.
    command(Command::Anular)->setEnabled(editing && document->isUndoAvailable());
    command(Command::Refazer)->setEnabled(editing && document->isRedoAvailable());
}

// When the content area is enabled or disabled, the commands follow it. The event still goes on to
// ui::PageWindow's filter, whose answer is returned, so nothing is held back here.
bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content() && event->type() == QEvent::EnabledChange)
        showCommandStates();
    return ui::PageWindow::eventFilter(watched, event);
}

} // namespace lumedra::editor
