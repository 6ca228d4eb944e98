// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The settings search of the settings dialog and its setting actions, through real key
// events: which pages stay listed, which settings carry the search mark, where the focus goes.

#include <vycmodule.h>
#include <vycolorscheme.h>
#include <vycommandbar.h>
#include <vyconfigdialog.h>
#include <vyconfigdialogmanager.h>
#include <vycoreconfigskeleton.h>
#include <vylocalizedstring.h>
#include <vypagewidgetitem.h>
#include <vytestenvironment.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace
{
// Object name that identifies a search mark among a widget's children. markedSettings() finds
// marks by this name alone, so it has to stay equal to the name the dialog gives them, or every
// list of marked settings comes out empty.
const QString s_markName = QStringLiteral("_vy_search_match");

// A skeleton over a fresh file of the test's config folder, in group "General".
class Skeleton : public VyCoreConfigSkeleton
{
public:
    // The folder is resolved here, at construction. Whatever redirects the standard paths for a
    // test has to exist before the first Skeleton is built.
    explicit Skeleton(const QString &fileName)
        : VyCoreConfigSkeleton(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               + QLatin1Char('/') + fileName)
    {
        setCurrentGroup(QStringLiteral("General"));
    }

    // Gives each item an int of its own on the heap and passes it on by reference. When the vector
    // grows it moves the pointers, not the ints, so a reference taken earlier stays valid; a plain
    // vector of int would not guarantee that. The returned item lets the caller chain setLabel(),
    // setToolTip() or setWhatsThis().
    VyConfigSkeletonItem *addInt(const QString &name, int defaultValue = 0)
    {
        m_ints.push_back(std::make_unique<int>(0));
        return addItemInt(name, *m_ints.back(), defaultValue);
    }
    VyConfigSkeletonItem *addBool(const QString &name)
    {
        m_bools.push_back(std::make_unique<bool>(false));
        return addItemBool(name, *m_bools.back());
    }
    VyConfigSkeletonItem *addString(const QString &name)
    {
        m_strings.push_back(std::make_unique<QString>());
        return addItemString(name, *m_strings.back());
    }

private:
    // One allocation per item, in the order the items were added. Entries are not removed while
    // the skeleton lives, because the items were set up with references to these values.
    std::vector<std::unique_ptr<int>> m_ints;
    std::vector<std::unique_ptr<bool>> m_bools;
    std::vector<std::unique_ptr<QString>> m_strings;
};

// Sets the object name that ties a widget to the skeleton item of the same name, for example
// "TabWidth" to "vycfg_TabWidth". It returns the widget with its own type, so that a call can be
// wrapped around a new widget inside addRow().
template<typename W>
W *named(W *widget, const QString &setting)
{
    widget->setObjectName(QStringLiteral("vycfg_") + setting);
    return widget;
}

/**
 * A settings dialog of four pages, shown, with the search on:
 * - Editor ("Editing behaviour"): TabWidth (item label "Tab width", tool tip "Columns per
 *   tab stop"), Autosave ("Save documents &automatically"), AutosaveInterval (label
 *   "&Every:", tool tip "Minutes between two automatic saves"), Indentation (radio group
 *   "Indent with": "&Tabs", "&Spaces", the latter checked), ShowTabs ("Show &tabs as arrows");
 * - Appearance: LineNumbers ("Show &line numbers"), Theme (label "&Theme:");
 * - Network, with a skeleton of its own: ProxyHost (label "Proxy &host:", What's This "The
 *   computer that relays connections"), ProxyPort (label "Proxy &port:");
 * - Colors, a settings module: Accent (label "&Accent color:").
 */
struct SearchDialog
{
    // Fills the skeletons first, then builds the pages whose widgets are named after their items,
    // then switches the search on and shows the dialog. The field and the page list are looked up
    // last, once both exist.
    SearchDialog()
        : settings(QStringLiteral("searchrc"))
        , network(QStringLiteral("networkrc"))
        , colors(QStringLiteral("colorsrc"))
    {
        // The item that has a label of its own besides the label in the form.
        // textsAreReadAgainAfterALanguageChange() changes only this item label and expects the
        // search and the action to follow it.
        auto *tabWidth = settings.addInt(QStringLiteral("TabWidth"), 4);
        tabWidth->setLabel(QStringLiteral("Tab width"));
        tabWidth->setToolTip(QStringLiteral("Columns per tab stop"));
        settings.addBool(QStringLiteral("Autosave"));
        settings.addInt(QStringLiteral("AutosaveInterval"), 5)
            ->setToolTip(QStringLiteral("Minutes between two automatic saves"));
        // Default 1 stands for the second radio button of the group, counted from 0: "&Tabs" is 0
        // and "&Spaces" is 1. The focus expected by the "spaces" query depends on it.
        settings.addInt(QStringLiteral("Indentation"), 1);
        settings.addBool(QStringLiteral("ShowTabs"));
        settings.addBool(QStringLiteral("LineNumbers"));
        settings.addInt(QStringLiteral("Theme"));
        network.addString(QStringLiteral("ProxyHost"))
            ->setWhatsThis(QStringLiteral("The computer that relays connections"));
        network.addInt(QStringLiteral("ProxyPort"), 8080);
        colors.addString(QStringLiteral("Accent"));

        // The dialog gets a bare pointer to the skeleton, which therefore has to outlive it; the
        // order of the members below takes care of that.
        dialog = std::make_unique<VyConfigDialog>(nullptr, QStringLiteral("search"), &settings);
        dialog->addPage(editorPage(), QStringLiteral("Editor"), QString(), QStringLiteral("Editing behaviour"));
        dialog->addPage(appearancePage(), QStringLiteral("Appearance"));
        dialog->addPage(networkPage(), &network, QStringLiteral("Network"));
        // This page is tied to its skeleton through the module's addConfig(), not through
        // addPage() as the Network page is. It covers settings that the dialog reaches by way of a
        // module.
        auto *module = new VyCModule;
        auto *form = new QFormLayout(module);
        form->addRow(QStringLiteral("&Accent color:"), named(new QLineEdit(module), QStringLiteral("Accent")));
        module->addConfig(&colors, module);
        dialog->addPage(module, QStringLiteral("Colors"), QString(), QString(), false);
        // Switched on with four pages already in place. Pages that come later are covered by
        // pagesAddedOrRemovedWhileSearchingAreFiltered().
        dialog->setSearchEnabled(true);
        dialog->resize(640, 420);
        dialog->show();
        // QApplication::focusWidget() reports a widget of this dialog only while the dialog is the
        // active window. A failure is merely logged, so that checks which do not look at the focus
        // still give a result.
        if (!QTest::qWaitForWindowActive(dialog.get())) {
            qWarning("The settings dialog did not become the active window: focus checks will fail");
        }
        // Has to come after setSearchEnabled(true): the field does not exist before the search is
        // first switched on, as searchIsOffUntilSwitchedOn() checks.
        field = dialog->findChild<QLineEdit *>(QStringLiteral("vy_configdialog_search"));
        pageList = dialog->findChild<QListWidget *>(QStringLiteral("vy_pagedialog_list"));
    }

    // The order of the rows matters: the setting actions are expected in page order and, within a
    // page, in the order of these widgets. A new row here shifts the texts and indexes that the
    // action tests compare.
    QWidget *editorPage()
    {
        auto *page = new QWidget;
        auto *form = new QFormLayout(page);
        form->addRow(QStringLiteral("Tab &width:"), named(new QSpinBox(page), QStringLiteral("TabWidth")));
        form->addRow(
            named(new QCheckBox(QStringLiteral("Save documents &automatically"), page), QStringLiteral("Autosave")));
        // This item has no label in the skeleton, so the text to search for comes from the form
        // label. QFormLayout makes the spin box the buddy of a label given as text, which links
        // the two.
        form->addRow(QStringLiteral("&Every:"), named(new QSpinBox(page), QStringLiteral("AutosaveInterval")));
        auto *indentation = named(new QGroupBox(QStringLiteral("Indent with"), page), QStringLiteral("Indentation"));
        auto *options = new QVBoxLayout(indentation);
        // The options carry no "vycfg_" name, since the setting is the group box around them. A
        // match in an option's text therefore marks the box.
        for (const QString &text : { QStringLiteral("&Tabs"), QStringLiteral("&Spaces") }) {
            auto *option = new QRadioButton(text, indentation);
            // Gives "tabs" and "spaces", the accelerator marker removed and the rest in lower
            // case, so that focusedName() can tell which option got the focus.
            option->setObjectName(VyLocalizedString::removeAcceleratorMarker(text).toLower());
            options->addWidget(option);
        }
        form->addRow(indentation);
        form->addRow(named(new QCheckBox(QStringLiteral("Show &tabs as arrows"), page), QStringLiteral("ShowTabs")));
        return page;
    }

    // "Show" in the check box text is shared with ShowTabs on the Editor page on purpose of the
    // two-page queries: "show" has to list both pages.
    QWidget *appearancePage()
    {
        auto *page = new QWidget;
        auto *form = new QFormLayout(page);
        form->addRow(named(new QCheckBox(QStringLiteral("Show &line numbers"), page), QStringLiteral("LineNumbers")));
        auto *theme = named(new QComboBox(page), QStringLiteral("Theme"));
        theme->addItems({ QStringLiteral("Light"), QStringLiteral("Dark") });
        form->addRow(QStringLiteral("&Theme:"), theme);
        return page;
    }

    // Both labels contain "Proxy" while the page name does not. Typing "proxy" thus finds the page
    // through its settings alone, and the page stops matching once both widgets are gone.
    QWidget *networkPage()
    {
        auto *page = new QWidget;
        auto *form = new QFormLayout(page);
        form->addRow(QStringLiteral("Proxy &host:"), named(new QLineEdit(page), QStringLiteral("ProxyHost")));
        form->addRow(QStringLiteral("Proxy &port:"), named(new QSpinBox(page), QStringLiteral("ProxyPort")));
        return page;
    }

    /** The names of the pages the list shows. */
    QStringList listedPages() const
    {
        // Filtered pages keep their row and are only hidden, so the rows are tested one by one;
        // count() alone would include them. The names come in list order.
        QStringList names;
        for (int row = 0; row < pageList->count(); ++row) {
            if (!pageList->isRowHidden(row)) {
                names << pageList->item(row)->text();
            }
        }
        return names;
    }

    /** The note the page list shows, empty when it shows none. */
    QString shownNote() const
    {
        // The label may exist while it is hidden, so existence is not enough. isVisible() is also
        // false while the dialog itself is hidden, and the result is then empty whatever the label
        // says.
        const auto *note = pageList->findChild<QLabel *>(QStringLiteral("vy_pagedialog_placeholder"));
        return note && note->isVisible() ? note->text() : QString();
    }

    /** The object names of the widgets that carry the search mark. */
    QStringList markedSettings() const
    {
        // Only direct children count; otherwise each ancestor of a marked widget, up to the page
        // and beyond, would be reported too. isVisibleTo() looks no higher than the widget, so a
        // mark on a page that is not current is reported as well. That lets the expected lists
        // prove that pages in the background carry no mark.
        QStringList names;
        for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
            const QWidget *mark = widget->findChild<QWidget *>(s_markName, Qt::FindDirectChildrenOnly);
            if (mark && mark->isVisibleTo(widget)) {
                names << widget->objectName();
            }
        }
        return names;
    }

    // Empty when there is no current page, so that a comparison fails with a readable text instead
    // of a crash.
    QString currentPage() const { return dialog->currentPage() ? dialog->currentPage()->name() : QString(); }

    // Gives the first page of that name, or null when there is none. Tests call it again after
    // each change instead of keeping an item that a removal could delete.
    VyPageWidgetItem *page(const QString &name) const
    {
        for (VyPageWidgetItem *item : dialog->pages()) {
            if (item->name() == name) {
                return item;
            }
        }
        return nullptr;
    }

    // Null once the widget has been deleted. Deleting the result a second time is then harmless,
    // which the handlers in settingWidgetDeletedWhenItsPageOpensIsSkipped() rely on.
    QWidget *setting(const QString &name) const
    {
        return dialog->findChild<QWidget *>(QStringLiteral("vycfg_") + name);
    }

    // Sends one key event per character, so the field passes through each prefix of the query:
    // "p", "pr", "pro" and so on. Text already in the field is not cleared first; a test that
    // wants a new query has to empty the field.
    void type(const QString &query)
    {
        field->setFocus();
        QTest::keyClicks(field, query);
    }

    // The order of the members is needed. The environment is built before the skeletons work out
    // their file paths, and the dialog, declared after the skeletons, is destroyed before them,
    // while its pointers to them are still valid.
    VyTestEnvironment environment;
    Skeleton settings;
    Skeleton network;
    Skeleton colors;
    std::unique_ptr<VyConfigDialog> dialog;
    // Both widgets belong to the dialog; these pointers only refer to them and are null until the
    // constructor has looked them up.
    QLineEdit *field = nullptr;
    QListWidget *pageList = nullptr;
};

// Empty when nothing has the focus, for instance while another application's window is active, so
// a comparison fails instead of crashing.
QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The texts keep the order of the actions. Tests use this to find an action: the index of a text
// in this list is the index of its action in the original one.
QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        texts << action->text();
    }
    return texts;
}

// Allows each channel to differ by up to 39: 100 against 139 passes, 100 against 140 does not.
// Alpha is not compared.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}
} // namespace

// Each test that uses SearchDialog builds a new one on its stack, so a query typed, a page removed
// or a widget deleted in one test does not reach the next.
class tst_VyConfigDialogSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchIsOffUntilSwitchedOn();
    void queryListsPagesMarksSettingsAndMovesTheFocus_data();
    void queryListsPagesMarksSettingsAndMovesTheFocus();
    void escapeClearsTheQueryBeforeItClosesTheDialog();
    void currentPageMovesOnlyOffAPageWithoutMatches();
    void searchMarkIsAFocusColoredFrameThatShowsBesideTheDefaultsMark();
    void pagesAddedOrRemovedWhileSearchingAreFiltered();
    void settingWidgetDeletedByTheApplicationIsForgotten();
    void settingWidgetDeletedWhenItsPageOpensIsSkipped();
    void textsAreReadAgainAfterALanguageChange();
    void settingActionsNameEverySettingAndFollowThePages();
    void settingActionOpensTheDialogScrolledToItsWidget();
    void commandBarOpensTheDialogAtTheSettingTyped();
    void switchingTheSearchOffRestoresEverything();
};

// Builds a bare dialog because SearchDialog switches the search on in its constructor, which would
// hide the initial state checked here.
void tst_VyConfigDialogSearch::searchIsOffUntilSwitchedOn()
{
    VyTestEnvironment environment;
    Skeleton settings(QStringLiteral("offrc"));
    VyConfigDialog dialog(nullptr, QStringLiteral("off"), &settings);
    QVERIFY(!dialog.isSearchEnabled());
    // With the search off the field is absent, not just hidden.
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("vy_configdialog_search")));

    dialog.setSearchEnabled(true);
    QVERIFY(dialog.isSearchEnabled());
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("vy_configdialog_search"));
    QVERIFY(field);
    QCOMPARE(field->accessibleName(), QStringLiteral("Search settings"));
    QCOMPARE(field->placeholderText(), QStringLiteral("Search settings"));
}

// Each row gives a query, the key pressed after it and the outcome. Enter and Down are spread over
// the rows because both are expected to move the focus from the field to the first match.
void tst_VyConfigDialogSearch::queryListsPagesMarksSettingsAndMovesTheFocus_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("key"); // Enter or Down
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("marked"); // on the current page
    QTest::addColumn<QString>("focused");

    // Held as int because the "key" column is an int; the test casts the value back to Qt::Key.
    const int enter = Qt::Key_Return;
    const int down = Qt::Key_Down;
    QTest::newRow("item label word") << QStringLiteral("width") << enter << QStringList { QStringLiteral("Editor") }
                                     << QStringList { QStringLiteral("vycfg_TabWidth") }
                                     << QStringLiteral("vycfg_TabWidth");
    // The letters are the initials of "Save documents automatically", which match in the short
    // text of a check box. The row for "mbt" shows the contrast: the initials of "Minutes between
    // two" in a tool tip find nothing.
    QTest::newRow("initials of a check box")
        << QStringLiteral("sda") << down << QStringList { QStringLiteral("Editor") }
        << QStringList { QStringLiteral("vycfg_Autosave") } << QStringLiteral("vycfg_Autosave");
    // Also shows that the accelerator marker and the colon of "&Every:" do not get in the way of
    // the match.
    QTest::newRow("buddy label, any case")
        << QStringLiteral("EVERY") << enter << QStringList { QStringLiteral("Editor") }
        << QStringList { QStringLiteral("vycfg_AutosaveInterval") } << QStringLiteral("vycfg_AutosaveInterval");
    QTest::newRow("tool tip word") << QStringLiteral("minutes") << down << QStringList { QStringLiteral("Editor") }
                                   << QStringList { QStringLiteral("vycfg_AutosaveInterval") }
                                   << QStringLiteral("vycfg_AutosaveInterval");
    // Sentences hold almost any letters in order: their words are matched one at a time.
    QTest::newRow("initials across a tool tip")
        << QStringLiteral("mbt") << enter << QStringList() << QStringList() << QStringLiteral("vy_configdialog_search");
    QTest::newRow("What's This word") << QStringLiteral("relays") << enter << QStringList { QStringLiteral("Network") }
                                      << QStringList { QStringLiteral("vycfg_ProxyHost") }
                                      << QStringLiteral("vycfg_ProxyHost");
    // The group box carries the mark, but the focus goes to a button inside it. "Spaces" is the
    // checked option because the item's default is 1.
    QTest::newRow("radio option, focus on the checked one")
        << QStringLiteral("spaces") << enter << QStringList { QStringLiteral("Editor") }
        << QStringList { QStringLiteral("vycfg_Indentation") } << QStringLiteral("spaces");
    // No text of the two proxy settings contains "network", so the match comes from the page name.
    // All settings of that page are then marked, and the first one takes the focus.
    QTest::newRow("page name marks its settings")
        << QStringLiteral("network") << enter << QStringList { QStringLiteral("Network") }
        << QStringList { QStringLiteral("vycfg_ProxyHost"), QStringLiteral("vycfg_ProxyPort") }
        << QStringLiteral("vycfg_ProxyHost");
    // "behaviour" occurs only in the page header and "arrows" only in one check box. The terms may
    // be found in different places, yet only the setting that contributes a term of its own is
    // marked.
    QTest::newRow("page header and a label, in any order")
        << QStringLiteral("arrows behaviour") << enter << QStringList { QStringLiteral("Editor") }
        << QStringList { QStringLiteral("vycfg_ShowTabs") } << QStringLiteral("vycfg_ShowTabs");
    // LineNumbers matches as well, but its page is not current, so it carries no mark yet;
    // currentPageMovesOnlyOffAPageWithoutMatches() sees the mark appear when the page is picked.
    QTest::newRow("terms on two pages") << QStringLiteral("show") << enter
                                        << QStringList { QStringLiteral("Editor"), QStringLiteral("Appearance") }
                                        << QStringList { QStringLiteral("vycfg_ShowTabs") }
                                        << QStringLiteral("vycfg_ShowTabs");
    QTest::newRow("settings module page")
        << QStringLiteral("accent") << enter << QStringList { QStringLiteral("Colors") }
        << QStringList { QStringLiteral("vycfg_Accent") } << QStringLiteral("vycfg_Accent");
    // With no match to go to, Enter leaves the focus in the field.
    QTest::newRow("nothing found") << QStringLiteral("zzz") << enter << QStringList() << QStringList()
                                   << QStringLiteral("vy_configdialog_search");
}

void tst_VyConfigDialogSearch::queryListsPagesMarksSettingsAndMovesTheFocus()
{
    QFETCH(QString, query);
    QFETCH(int, key);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, marked);
    QFETCH(QString, focused);

    SearchDialog f;
    // Set up before any key is sent, so that a finished() signal caused by the typing or by the
    // final key would be counted.
    QSignalSpy finished(f.dialog.get(), &QDialog::finished);
    f.type(query);
    QCOMPARE(f.listedPages(), pages);
    QCOMPARE(f.markedSettings(), marked);
    // The note is expected exactly when no page is listed, and it quotes the query as typed.
    QCOMPARE(f.shownNote(), pages.isEmpty() ? QStringLiteral("No settings match \"%1\"").arg(query) : QString());

    QTest::keyClick(f.field, Qt::Key(key));
    QCOMPARE(focusedName(), focused);
    // Neither key reached the dialog: it is still open, nothing was saved or closed.
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(finished.count(), 0);
}

void tst_VyConfigDialogSearch::escapeClearsTheQueryBeforeItClosesTheDialog()
{
    SearchDialog f;
    // Starts from a query without matches, so that the first Escape has everything to undo: hidden
    // pages and the note.
    f.type(QStringLiteral("zzz"));
    QVERIFY(!f.shownNote().isEmpty());

    QTest::keyClick(f.field, Qt::Key_Escape);
    QVERIFY(f.field->text().isEmpty());
    QCOMPARE(f.listedPages().size(), 4);
    QVERIFY(f.markedSettings().isEmpty());
    QVERIFY(f.shownNote().isEmpty());
    QVERIFY(f.dialog->isVisible());

    // The field is empty now, so the same key is no longer used up by the search and closes the
    // dialog.
    QTest::keyClick(f.field, Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
}

void tst_VyConfigDialogSearch::currentPageMovesOnlyOffAPageWithoutMatches()
{
    SearchDialog f;
    // Starts on a page that has no match for "show". The current page has to move, and it goes to
    // the first page listed.
    f.dialog->setCurrentPage(f.page(QStringLiteral("Network")));
    f.type(QStringLiteral("show"));
    QCOMPARE(f.currentPage(), QStringLiteral("Editor"));

    // The user picks the other page found; refining the query keeps it while it has matches.
    f.pageList->setCurrentRow(1);
    QCOMPARE(f.currentPage(), QStringLiteral("Appearance"));
    QCOMPARE(f.markedSettings(), QStringList { QStringLiteral("vycfg_LineNumbers") });
    // The query becomes "show l", which "Show line numbers" still matches, so the page picked by
    // hand stays current during the refinement.
    QTest::keyClicks(f.field, QStringLiteral(" l"));
    QCOMPARE(f.currentPage(), QStringLiteral("Appearance"));
    QTest::keyClicks(f.field, QStringLiteral("ine numbers"));
    QCOMPARE(f.listedPages(), QStringList { QStringLiteral("Appearance") });

    // Typed backwards to a query that finds Editor again: Appearance stays current.
    for (int i = 0; i < 13; ++i) {
        // Thirteen presses take away the 2 characters of " l" and the 11 of "ine numbers", which
        // leaves "show".
        QTest::keyClick(f.field, Qt::Key_Backspace);
    }
    QCOMPARE(f.field->text(), QStringLiteral("show"));
    QCOMPARE(f.listedPages(), (QStringList { QStringLiteral("Editor"), QStringLiteral("Appearance") }));
    QCOMPARE(f.currentPage(), QStringLiteral("Appearance"));
}

void tst_VyConfigDialogSearch::searchMarkIsAFocusColoredFrameThatShowsBesideTheDefaultsMark()
{
    SearchDialog f;
    QWidget *host = f.setting(QStringLiteral("ProxyHost"));
    auto *edit = qobject_cast<QLineEdit *>(host);
    // Both settings are on from the start, yet the first picture expects only the search frame,
    // because the text is still at its default. The defaults frame joins in when the text changes
    // below.
    f.dialog->setDefaultsIndicatorsVisible(true);
    f.dialog->setDefaultsIndicatorsStyled(true);
    f.type(QStringLiteral("proxy host"));
    QCOMPARE(f.markedSettings(), QStringList { QStringLiteral("vycfg_ProxyHost") });

    // The expected colors come from the color scheme at run time, not from fixed values, so the
    // test follows whatever scheme is in use.
    const QColor focus =
        VyColorScheme(QPalette::Active, VyColorScheme::View).decoration(VyColorScheme::DecorationFocus).color();
    const QColor neutral =
        VyColorScheme(QPalette::Active, VyColorScheme::View).foreground(VyColorScheme::ForegroundNeutral).color();
    // grab() renders the widget together with its children, so the mark, which is a child, is part
    // of the picture.
    QImage picture = host->grab().toImage();
    // Samples the left edge one pixel in, at half the height, away from the corners and from the
    // top and bottom edges of the frame.
    QVERIFY2(near(picture.pixelColor(1, picture.height() / 2), focus),
             qPrintable(picture.pixelColor(1, picture.height() / 2).name()));

    // Not at its default, the widget also carries the defaults frame: the search frame
    // is drawn inside it, so both show.
    edit->setText(QStringLiteral("proxy.example.org"));
    // The first picture is a copy taken before the change, so a new one is needed. Column 1, which
    // had the focus color, now has the neutral color of the defaults frame, and the focus color is
    // found at column 3.
    picture = host->grab().toImage();
    QVERIFY2(near(picture.pixelColor(1, picture.height() / 2), neutral),
             qPrintable(picture.pixelColor(1, picture.height() / 2).name()));
    QVERIFY2(near(picture.pixelColor(3, picture.height() / 2), focus),
             qPrintable(picture.pixelColor(3, picture.height() / 2).name()));
}

void tst_VyConfigDialogSearch::pagesAddedOrRemovedWhileSearchingAreFiltered()
{
    SearchDialog f;
    f.type(QStringLiteral("proxy"));
    QCOMPARE(f.listedPages(), QStringList { QStringLiteral("Network") });

    Skeleton printing(QStringLiteral("printingrc"));
    printing.addString(QStringLiteral("PrintProxy"));
    auto *printPage = new QWidget;
    auto *form = new QFormLayout(printPage);
    form->addRow(QStringLiteral("Print &proxy:"), named(new QLineEdit(printPage), QStringLiteral("PrintProxy")));
    f.dialog->addPage(printPage, &printing, QStringLiteral("Printing"));
    // Neither its name nor its content matches "proxy". It must stay out of the list although it
    // arrives during a search.
    f.dialog->addPage(new QWidget, QStringLiteral("Fonts"));
    // A page without settings is found by its name; added through the page dialog itself.
    f.dialog->VyPageDialog::addPage(new QWidget, QStringLiteral("Proxy help"));
    // QTRY_COMPARE runs the event loop between attempts, so the list may catch up with the added
    // pages a little later.
    QTRY_COMPARE(f.listedPages(),
                 (QStringList { QStringLiteral("Network"), QStringLiteral("Printing"), QStringLiteral("Proxy help") }));

    // Removes the page that is current. The first page still listed, Printing, has to take over,
    // and its matching setting has to receive the mark.
    f.dialog->removePage(f.page(QStringLiteral("Network")));
    QTRY_COMPARE(f.listedPages(), (QStringList { QStringLiteral("Printing"), QStringLiteral("Proxy help") }));
    QCOMPARE(f.currentPage(), QStringLiteral("Printing"));
    QCOMPARE(f.markedSettings(), QStringList { QStringLiteral("vycfg_PrintProxy") });
    QTest::keyClick(f.field, Qt::Key_Down);
    QCOMPARE(focusedName(), QStringLiteral("vycfg_PrintProxy"));

    f.dialog->removePage(f.page(QStringLiteral("Printing")));
    // Deletes the page item directly instead of calling removePage(), so both ways for a page to
    // go away are covered. No match is left afterwards, hence the note.
    delete f.page(QStringLiteral("Proxy help"));
    QTRY_VERIFY(!f.shownNote().isEmpty());
    QVERIFY(f.listedPages().isEmpty());
}

void tst_VyConfigDialogSearch::settingWidgetDeletedByTheApplicationIsForgotten()
{
    SearchDialog f;
    f.type(QStringLiteral("proxy"));
    QCOMPARE(f.markedSettings(),
             (QStringList { QStringLiteral("vycfg_ProxyHost"), QStringLiteral("vycfg_ProxyPort") }));
    const QList<QAction *> actions = f.dialog->settingActions();
    // A QPointer becomes null when its object is deleted, so the test can watch the action's end
    // without touching a dangling pointer.
    QPointer<QAction> hostAction = actions.at(actionTexts(actions).indexOf(QStringLiteral("Proxy host")));

    // Deletes the first match while it is marked. Enter must then go to the next one, ProxyPort,
    // instead of the widget that is gone.
    delete f.setting(QStringLiteral("ProxyHost"));
    QTest::keyClick(f.field, Qt::Key_Return);
    QCOMPARE(focusedName(), QStringLiteral("vycfg_ProxyPort"));
    // The setting leaves the list at once, while the action object itself lives on until the event
    // loop runs.
    QVERIFY(!actionTexts(f.dialog->settingActions()).contains(QStringLiteral("Proxy host")));
    QTRY_VERIFY(!hostAction); // deleted once control returned to the event loop

    // This was the last setting containing "proxy", and the page name does not contain it, so the
    // page has to leave the list.
    delete f.setting(QStringLiteral("ProxyPort"));
    QTRY_VERIFY(!f.shownNote().isEmpty());
    QVERIFY(f.listedPages().isEmpty());
}

void tst_VyConfigDialogSearch::settingWidgetDeletedWhenItsPageOpensIsSkipped()
{
    SearchDialog f;
    // The application fills a page when it is opened, and drops what it showed before.
    connect(f.dialog.get(), &VyPageDialog::currentPageChanged, f.dialog.get(), [&f](VyPageWidgetItem *current) {
        // This handler stays connected, and the Network page is opened twice in this test. The
        // second time setting() returns null, and deleting null does nothing.
        if (current && current->name() == QLatin1String("Network")) {
            delete f.setting(QStringLiteral("ProxyHost"));
        }
    });
    // The typing makes Network the current page, so the widget is deleted in the middle of the
    // page switch that the search itself started.
    f.type(QStringLiteral("proxy"));
    QCOMPARE(f.currentPage(), QStringLiteral("Network"));
    QCOMPARE(f.markedSettings(), QStringList { QStringLiteral("vycfg_ProxyPort") });
    QTest::keyClick(f.field, Qt::Key_Return);
    QCOMPARE(focusedName(), QStringLiteral("vycfg_ProxyPort"));

    // The action of a setting whose widget goes as its page opens shows the page only.
    QTest::keyClick(f.field, Qt::Key_Escape);
    // Moves away from Network so that triggering the action changes the page again and
    // currentPageChanged is emitted.
    f.dialog->setCurrentPage(f.page(QStringLiteral("Editor")));
    connect(f.dialog.get(), &VyPageDialog::currentPageChanged, f.dialog.get(), [&f](VyPageWidgetItem *current) {
        if (current && current->name() == QLatin1String("Network")) {
            delete f.setting(QStringLiteral("ProxyPort"));
        }
    });
    const QList<QAction *> actions = f.dialog->settingActions();
    // The widget disappears while the action is opening its page. The page must still be shown,
    // but nothing is left to mark.
    actions.at(actionTexts(actions).indexOf(QStringLiteral("Proxy port")))->trigger();
    QCOMPARE(f.currentPage(), QStringLiteral("Network"));
    QVERIFY(f.markedSettings().isEmpty());
}

void tst_VyConfigDialogSearch::textsAreReadAgainAfterALanguageChange()
{
    SearchDialog f;
    const QList<QAction *> before = f.dialog->settingActions();
    // The application retranslates its texts; the skeleton's label comes from it too.
    f.settings.findItem(QStringLiteral("TabWidth"))->setLabel(QStringLiteral("Tabulatorbreite"));
    f.dialog->findChild<QCheckBox *>(QStringLiteral("vycfg_Autosave"))
        ->setText(QStringLiteral("Automatisch speichern"));
    // Sent directly, so it is handled before sendEvent() returns. The new texts can be searched
    // without running the event loop first.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.dialog.get(), &change);

    // "breite" is the end of "Tabulatorbreite": a term may match in the middle of a word.
    f.type(QStringLiteral("breite"));
    QCOMPARE(f.markedSettings(), QStringList { QStringLiteral("vycfg_TabWidth") });
    // Needed because keyClicks() adds to the text; without it the query would be
    // "breitespeichern".
    f.field->clear();
    QTest::keyClicks(f.field, QStringLiteral("speichern"));
    QCOMPARE(f.markedSettings(), QStringList { QStringLiteral("vycfg_Autosave") });

    const QList<QAction *> after = f.dialog->settingActions();
    // Compares pointers, not texts. Whoever was given the actions before, such as a command bar,
    // keeps valid ones and need not ask again.
    QCOMPARE(after, before); // the same actions, with the new texts
    QCOMPARE(after.first()->text(), QStringLiteral("Tabulatorbreite"));
    QCOMPARE(after.at(1)->text(), QStringLiteral("Automatisch speichern"));
}

void tst_VyConfigDialogSearch::settingActionsNameEverySettingAndFollowThePages()
{
    SearchDialog f;
    const QList<QAction *> actions = f.dialog->settingActions();
    // The order is that of the pages and, within a page, of the widgets. Accelerator markers and
    // the final colon are dropped, so "&Every:" becomes "Every"; a radio group appears once, under
    // its title.
    QCOMPARE(
        actionTexts(actions),
        (QStringList { QStringLiteral("Tab width"), QStringLiteral("Save documents automatically"),
                       QStringLiteral("Every"), QStringLiteral("Indent with"), QStringLiteral("Show tabs as arrows"),
                       QStringLiteral("Show line numbers"), QStringLiteral("Theme"), QStringLiteral("Proxy host"),
                       QStringLiteral("Proxy port"), QStringLiteral("Accent color") }));
    // The tool tips come from the skeleton items; the widgets of the test have none set.
    QCOMPARE(actions.first()->toolTip(), QStringLiteral("Columns per tab stop"));
    QCOMPARE(actions.at(2)->toolTip(), QStringLiteral("Minutes between two automatic saves"));
    for (const QAction *action : actions) {
        QCOMPARE(action->parent(), f.dialog.get());
    }

    // An ampersand of a label is kept as text, not taken for an accelerator.
    Skeleton fonts(QStringLiteral("fontsrc"));
    fonts.addString(QStringLiteral("Family"));
    auto *fontsPage = new QWidget;
    auto *form = new QFormLayout(fontsPage);
    // The first ampersand marks an accelerator and is dropped, and so is the colon. The doubled
    // one stays doubled in the action's text, because QAction reads "&&" as one literal ampersand.
    form->addRow(QStringLiteral("&Fonts && sizes:"), named(new QLineEdit(fontsPage), QStringLiteral("Family")));
    f.dialog->addPage(fontsPage, &fonts, QStringLiteral("Fonts"));
    const QList<QAction *> more = f.dialog->settingActions();
    // The actions that existed before are the same objects in the same places, and the new page's
    // action follows them.
    QCOMPARE(more.mid(0, actions.size()), actions);
    QCOMPARE(more.last()->text(), QStringLiteral("Fonts && sizes"));

    // Index 8 is "Proxy port" in the list compared above, counted from 0.
    QPointer<QAction> port = actions.at(8);
    f.dialog->removePage(f.page(QStringLiteral("Network")));
    // Ten actions at first, one more for Fonts, two fewer without the Network page: 9, which is
    // the initial number minus 1.
    QCOMPARE(f.dialog->settingActions().size(), actions.size() - 1);
    QVERIFY(port); // still usable by whoever holds it until the event loop runs
    QTRY_VERIFY(!port);
}

void tst_VyConfigDialogSearch::settingActionOpensTheDialogScrolledToItsWidget()
{
    SearchDialog f;
    // The action has to show the dialog by itself, so it starts hidden, with another window
    // active.
    f.dialog->hide();
    QWidget window; // the application's, active when the action is triggered
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A page taller than the dialog: its last setting is out of sight.
    Skeleton tall(QStringLiteral("tallrc"));
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("Option%1").arg(i);
        tall.addBool(name);
        form->addRow(named(new QCheckBox(QStringLiteral("Option %1").arg(i), page), name));
    }
    f.dialog->addPage(page, &tall, QStringLiteral("Many"));
    // The page was added last and the check boxes are numbered from 0, so the last action belongs
    // to Option39, at the bottom of the page.
    QAction *last = f.dialog->settingActions().last();
    QCOMPARE(last->text(), QStringLiteral("Option 39"));

    last->trigger();
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.currentPage(), QStringLiteral("Many"));
    QWidget *target = f.setting(QStringLiteral("Option39"));
    // QWidget::focusWidget() names the widget that has the focus within its window, even while
    // that window is inactive. It can be checked at once, whereas the application-wide focus has
    // to wait for the activation.
    QCOMPARE(f.dialog->focusWidget(), target);
    QTRY_COMPARE(QApplication::focusWidget(), target); // once the window system activated the dialog
    // The page's parent is the viewport of the scroll area, and the viewport's parent is the
    // scroll area itself, hence two steps up.
    auto *scroll = qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget());
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    // Translates the check box into viewport coordinates. contains() then demands that it is
    // visible as a whole, not just partly scrolled in.
    const QRect shown(target->mapTo(scroll->viewport(), QPoint(0, 0)), target->size());
    QVERIFY(scroll->viewport()->rect().contains(shown));
    // Its mark flashes once and goes.
    QVERIFY(f.markedSettings().contains(QStringLiteral("vycfg_Option39")));
    // The flash ends by itself after some time, so the test polls for up to 3 seconds instead of
    // expecting the end at once.
    QTRY_VERIFY_WITH_TIMEOUT(f.markedSettings().isEmpty(), 3000);
}

void tst_VyConfigDialogSearch::commandBarOpensTheDialogAtTheSettingTyped()
{
    SearchDialog f;
    f.dialog->hide();
    // Puts the dialog on a page other than the one expected later, so that the switch to Editor
    // must come from the action.
    f.dialog->setCurrentPage(f.page(QStringLiteral("Network")));
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *bar = new VyCommandBar(&window);
    // The command bar receives the very action objects of the dialog; choosing one there triggers
    // it as a menu would.
    bar->setActions({ VyCommandBar::ActionGroup { QStringLiteral("Settings"), f.dialog->settingActions() } });
    auto *line = bar->findChild<QLineEdit *>();
    QTest::keyClicks(line, QStringLiteral("tab width"));
    QTest::keyClick(line, Qt::Key_Return);

    // The bar may trigger the action and close only after the key event has returned, so both
    // outcomes are polled.
    QTRY_VERIFY(f.dialog->isVisible());
    QTRY_VERIFY(!bar->isVisible());
    QCOMPARE(f.currentPage(), QStringLiteral("Editor"));
    QTRY_COMPARE(focusedName(), QStringLiteral("vycfg_TabWidth"));
}

void tst_VyConfigDialogSearch::switchingTheSearchOffRestoresEverything()
{
    SearchDialog f;
    f.type(QStringLiteral("proxy"));
    QCOMPARE(f.listedPages().size(), 1);

    // The find shortcut returns to the field from a page.
    f.setting(QStringLiteral("ProxyPort"))->setFocus();
    // Uses the platform's standard key for Find and sends it to the dialog, while the focus is on
    // a setting.
    QTest::keySequence(f.dialog.get(), QKeySequence::Find);
    QCOMPARE(QApplication::focusWidget(), f.field);
    // The old query is selected, so the next character typed replaces it.
    QCOMPARE(f.field->selectedText(), QStringLiteral("proxy"));
    QTest::keyClick(f.field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.pageList); // the field comes right before the list

    // Switched off with "proxy" still in the field: the hidden pages have to return and the marks
    // have to go without the query being cleared first.
    f.dialog->setSearchEnabled(false);
    QVERIFY(!f.dialog->isSearchEnabled());
    // The field is hidden, not deleted, when the search goes off. The pointer taken by the
    // constructor stays usable, and the same field comes back below with its text emptied.
    QVERIFY(!f.field->isVisible());
    QCOMPARE(f.listedPages().size(), 4);
    QVERIFY(f.markedSettings().isEmpty());

    f.dialog->setSearchEnabled(true);
    QVERIFY(f.field->isVisible());
    QVERIFY(f.field->text().isEmpty());
}

// Supplies main() with the application object that widgets need. The .moc file included after it
// holds the meta-object code of the test class, which is declared in a .cpp file and not in a
// header.
QTEST_MAIN(tst_VyConfigDialogSearch)
#include "tst_vyconfigdialogsearch.moc"
