// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "colorschemetesthelpers.h"

#include <vyactionmenu.h>
#include <vycolorscheme.h>
#include <vycolorschememanager.h>
#include <vycolorschememenu.h>
#include <vyconfiggroup.h>
#include <vylocalizedstring.h>

#include <QAbstractItemModel>
#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTest>

#include <sys/stat.h>

namespace
{
QString userSchemeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/color-schemes");
}

// The system data folder vy_add_test gives every test (the last of XDG_DATA_DIRS).
QString systemSchemeFolder()
{
    // Takes the last entry of the colon-separated list: "/usr/share:/tmp/sys" gives
    // "/tmp/sys/color-schemes". split() returns at least one element even for an empty variable,
    // so constLast() has something to return.
    return qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':')).constLast() + QStringLiteral("/color-schemes");
}

// Returns the full path so that tests can compare it with what the manager reports. A failed write
// ends the whole test process through qFatal, which is why callers use the path without checking
// it.
QString writeScheme(const QString &folder, const QString &fileName, const QByteArray &contents)
{
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!VyTestEnvironment::writeFile(path, contents)) {
        qFatal("cannot write a scheme file");
    }
    return path;
}

// Builds the smallest scheme the tests need: a display name and a window background. Both
// arguments go in as they are, so a backslash in the name would be read as the start of an escape.
QByteArray namedScheme(const QByteArray &name, const QByteArray &window)
{
    return "[General]\nName=" + name + "\n[Colors:Window]\nBackgroundNormal=" + window + "\n";
}

// Reads one role from column 0 of the rows, top to bottom. A row without data for the role adds an
// empty string instead of being skipped, so positions in the list match row numbers.
QStringList column(const QAbstractItemModel *model, int role)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row) {
        values.append(model->index(row, 0).data(role).toString());
    }
    return values;
}

// What reached the file under \a key of "UiSettings"; a handle of its own reads it.
QString savedEntry(const QString &key)
{
    const VyConfig config(QString(), VyConfig::SimpleConfig);
    return VyConfigGroup(&config, QStringLiteral("UiSettings")).readEntry(key, "<none>");
}

QString savedScheme()
{
    return savedEntry(QStringLiteral("ColorScheme"));
}

QString savedSchemeFile()
{
    return savedEntry(QStringLiteral("ColorSchemeFile"));
}

// Prepares the settings as an earlier run would have left them, so call it before building the
// manager under test. With an empty fileId the file key is not written, which gives settings that
// hold a name alone.
void saveScheme(const QString &name, const QString &fileId = QString())
{
    VyConfigGroup group(VySharedConfig::openConfig(), QStringLiteral("UiSettings"));
    group.writeEntry(QStringLiteral("ColorScheme"), name);
    if (!fileId.isEmpty()) {
        group.writeEntry(QStringLiteral("ColorSchemeFile"), fileId);
    }
    // Writes the entries out to disk; savedEntry() reads through a separate handle and would not
    // see values held only in this one's memory.
    group.sync();
}

// Gives an empty string both when the property is missing and when it is set to empty. A test that
// cares which of the two it is has to check isValid() on the property itself.
QString schemePath()
{
    return qApp->property("VYRA_COLOR_SCHEME_PATH").toString();
}

/** Collects the library's warnings while it lives. */
class WarningLog
{
public:
    // Qt's message handler is a plain function pointer with no room for an object, so the handler
    // to restore is kept in a static. Only one log may live at a time: a second one would store
    // record() itself as the previous handler.
    WarningLog() { s_previous = qInstallMessageHandler(&record); }
    ~WarningLog() { qInstallMessageHandler(s_previous); }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;

    // The list outlives the log objects, so a test has to clear it before it starts collecting.
    static QStringList &warnings()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Keeps warnings and anything more severe, from the one logging category alone. Messages
        // are not passed on to the previous handler, so the other output sent through Qt's logging
        // is dropped while a log is installed.
        if (type != QtDebugMsg && type != QtInfoMsg && qstrcmp(context.category, "vykit.prefpanes") == 0) {
            warnings().append(message);
        }
    }
    static QtMessageHandler s_previous;
};
QtMessageHandler WarningLog::s_previous = nullptr;

// Returns the first checked entry in menu order, or nullptr if none is checked. Several tests use
// the result directly, which presumes that a scheme menu has a check mark on some entry.
QAction *checkedAction(VyActionMenu *menu)
{
    const QList<QAction *> actions = menu->menu()->actions();
    for (QAction *action : actions) {
        if (action->isChecked()) {
            return action;
        }
    }
    return nullptr;
}

// Finds an entry by its exact text, including any ampersand. The occurrence argument counts from 0
// and separates entries that share a text.
QAction *actionNamed(VyActionMenu *menu, const QString &text, int occurrence = 0)
{
    const QList<QAction *> actions = menu->menu()->actions();
    for (QAction *action : actions) {
        // The counter drops only when the text matches, because && skips its right side otherwise.
        // With occurrence 1 and two "Twin" entries, the first match compares 1 with 0 and moves
        // on, and the second compares 0 with 0 and is returned.
        if (action->text() == text && occurrence-- == 0) {
            return action;
        }
    }
    return nullptr;
}
} // namespace

// Tests the manager from the outside: a test writes scheme files and perhaps saved settings,
// builds a manager, and then looks at its model, the application palette, the path property and
// the settings on disk. Those last three are shared by the whole process, so init() and cleanup()
// run around every test and every data row. Slots ending in _data supply the rows for the slot of
// the same name without that ending.
class tst_VyColorSchemeManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void modelListsDefaultThenFilesInCodeUnitOrder();
    void userFileShadowsSystemFileOfTheSameName();
    void nameFallsBackToTheBaseName();
    void nameIsReadFromTheFirstGeneralSection_data();
    void nameIsReadFromTheFirstGeneralSection();
    void fileTooLargeToLoadIsListedByItsName();
    void defaultRowAndInvalidQueries();
    void previewIsPaintedOnceWithFourSquares();
    void unreadableSchemeFilesAreListedQuietly();

    void freshApplicationInstallsItsOwnPalette();
    void activatingSchemeSavesNameSetsPropertyAndInstallsPalette();
    void activatingDefaultOrForeignIndexRestoresDefaults_data();
    void activatingDefaultOrForeignIndexRestoresDefaults();
    void autosaveOffLeavesTheSettingAlone();
    void savedChoiceIsRestoredAtStart_data();
    void savedChoiceIsRestoredAtStart();
    void noSavedChoiceKeepsTheSchemeActiveInTheProcess();
    void saveStripsAcceleratorMarkers();

    void menuChecksTheActiveSchemeElseDefault();
    void menuPaintsPreviewsOnlyWhenFirstShown();
    void clickingMenuEntryActivatesItsScheme();
    void twinNamesResolveToTheFirstRowButTheMenuToEachFile();
    void schemeNameWithAmpersandIsPickedFromTheMenuAndRestored();
    void selectionMenuOverloadsCheckTextAndIcon_data();
    void selectionMenuOverloadsCheckTextAndIcon();
    void menuActionOwnsItsSubmenuButNotItsApplication();
    void menuWithoutManagerIsRefused();

private:
    // Created with the test object, after QTEST_MAIN has made the application, and kept for the
    // whole run. The guard below is made anew for each test instead.
    VyTestEnvironment m_environment;
    std::unique_ptr<ApplicationSchemeGuard> m_guard;
};

void tst_VyColorSchemeManager::init()
{
    m_guard = std::make_unique<ApplicationSchemeGuard>();
    // Setting an invalid QVariant removes a dynamic property, so each test starts as a process in
    // which no scheme was ever set. An empty string would leave the property in place.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", QVariant());
}

// QTest also calls this after a failed test, so files and settings left by an early return do not
// reach the next one.
void tst_VyColorSchemeManager::cleanup()
{
    m_guard.reset();
    VyTestEnvironment::clearTestLocations();
    QDir(systemSchemeFolder()).removeRecursively();
    // The application's settings stay open in memory between tests: forget what a test wrote.
    VySharedConfig::openConfig()->reparseConfiguration();
}

void tst_VyColorSchemeManager::modelListsDefaultThenFilesInCodeUnitOrder()
{
    // Written out of order on purpose. By code unit "A" (65) comes before "a" (97) and "b" (98),
    // so the expected order depends on neither creation order nor the collation rules of a locale.
    for (const char *name : { "b", "A", "a" }) {
        writeScheme(systemSchemeFolder(), QString::fromLatin1(name) + QStringLiteral(".colors"), QByteArray());
    }
    // Lies in the same folder but lacks the .colors suffix, so it must not get a row.
    writeScheme(systemSchemeFolder(), QStringLiteral("notes.txt"), QByteArray());
    VyColorSchemeManager manager;
    // This role holds the file id, which is the file name without ".colors"; the first row has the
    // fixed id "Default". The files are empty, so the id is the steadier thing to compare.
    QCOMPARE(column(manager.model(), Qt::UserRole + 1),
             QStringList({ QStringLiteral("Default"), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b") }));
}

void tst_VyColorSchemeManager::userFileShadowsSystemFileOfTheSameName()
{
    writeScheme(systemSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("System Ocean", "1,1,1"));
    writeScheme(systemSchemeFolder(), QStringLiteral("Sand.colors"), namedScheme("Sand", "2,2,2"));
    // Has the same file name as the first system file but another display name and color. The two
    // must share one row, and both its name and its path must come from the user's copy.
    const QString user = writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "3,3,3"));
    VyColorSchemeManager manager;
    QCOMPARE(column(manager.model(), Qt::DisplayRole),
             QStringList({ QStringLiteral("Default"), QStringLiteral("Ocean"), QStringLiteral("Sand") }));
    QCOMPARE(manager.model()->index(1, 0).data(Qt::UserRole).toString(), user);
}

void tst_VyColorSchemeManager::nameFallsBackToTheBaseName()
{
    // Two dots show that the id and the fallback name are cut differently: the id drops only
    // ".colors" and stays "My.Theme", while the display name stops at the first dot and becomes
    // "My".
    writeScheme(userSchemeFolder(), QStringLiteral("My.Theme.colors"), "[Colors:View]\nBackgroundNormal=1,2,3\n");
    // Content with no usable group or key must still give a row named after the file, and the
    // check on row 2 below requires a preview icon for it as well.
    writeScheme(userSchemeFolder(), QStringLiteral("broken.colors"), "\x01\x02[[[=\n\xff\xfe");
    VyColorSchemeManager manager;
    const QAbstractItemModel *model = manager.model();
    QCOMPARE(column(model, Qt::UserRole + 1),
             QStringList({ QStringLiteral("Default"), QStringLiteral("My.Theme"), QStringLiteral("broken") }));
    QCOMPARE(column(model, Qt::DisplayRole),
             QStringList({ QStringLiteral("Default"), QStringLiteral("My"), QStringLiteral("broken") }));
    QVERIFY(!model->index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

void tst_VyColorSchemeManager::nameIsReadFromTheFirstGeneralSection_data()
{
    // The languages are in order of preference. An expected name of "Base" means that the contents
    // gave no usable name and the file name was used.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("name"); // the file is "Base.colors"

    QTest::newRow("after other groups") << QStringList()
                                        << QByteArray("[Colors:View]\nName=View\n[General]\nName=Late\n") << "Late";
    // Blanks around the header, key and value are dropped along with the carriage returns, but the
    // one inside "Wide Sea" stays. Names in comment lines must not count, indented or not.
    QTest::newRow("blanks, returns, comments")
        << QStringList() << QByteArray("# Name=Comment\r\n \t[General] \r\n\n  # Name=No\r\n  Name \t=  Wide Sea \r\n")
        << "Wide Sea";
    // In the file, \s stands for a space, \t for a tab, a doubled backslash for one, and \x41 for
    // "A". The unknown \q stays as written. A leading space needs \s because plain blanks after
    // the equals sign are trimmed.
    QTest::newRow("escapes") << QStringList() << QByteArray("[General]\nName=\\sTab\\there\\\\\\x41\\q\n")
                             << " Tab\there\\A\\q";
    QTest::newRow("the last line of a key wins")
        << QStringList() << QByteArray("[General]\nName=First\nName=Second") << "Second";
    // A key that is present but empty counts as a name, so there is no fallback to "Base" here.
    QTest::newRow("an empty name") << QStringList() << QByteArray("[General]\nName=\n") << "";
    QTest::newRow("marked immutable") << QStringList() << QByteArray("[General][$i]\nName[$i]=Locked\n") << "Locked";
    QTest::newRow("a nested group is another group")
        << QStringList() << QByteArray("[General][Inner]\nName=Inner\n[General]\nName=Outer\n") << "Outer";
    // Neither text after the closing bracket nor a missing bracket opens the group, so both names
    // below such headers are ignored.
    QTest::newRow("a header that does not parse")
        << QStringList() << QByteArray("[General]x\nName=Broken\n[General\nName=Open\n") << "Base";
    QTest::newRow("entries outside the group")
        << QStringList() << QByteArray("Name=Top\n[General]\nKey=Value\n") << "Base";
    QTest::newRow("byte-order mark") << QStringList() << QByteArray("\xEF\xBB\xBF[General]\nName=Marked\n") << "Marked";
    // Within a section the last entry of a key wins, but a second section with the same header is
    // not merged in. The name therefore stays "First".
    QTest::newRow("only the first section is read")
        << QStringList() << QByteArray("[General]\nName=First\n[Colors:View]\n[General]\nName=Second\n") << "First";

    const QByteArray translated("[General]\nName=Sea\nName[fr]=Mer\nName[de]=See\nName[de_AT][$i]=Seeblick\n");
    // The order of the languages decides, not the order in the file: "de" is preferred, so "See"
    // wins although the French entry comes earlier.
    QTest::newRow("translation of the first language")
        << QStringList { QStringLiteral("de"), QStringLiteral("fr") } << translated << "See";
    // The encoding suffix is ignored and the country form is tried before the bare language, so
    // de_AT gives "Seeblick" instead of "See". The immutable mark after the locale must not hide
    // that entry.
    QTest::newRow("translation of the country first")
        << QStringList { QStringLiteral("de_AT.UTF-8") } << translated << "Seeblick";
    QTest::newRow("translation of a later language")
        << QStringList { QStringLiteral("it"), QStringLiteral("fr") } << translated << "Mer";
    QTest::newRow("no translation of the language") << QStringList { QStringLiteral("it") } << translated << "Sea";
    // A translation into a language that was not asked for is no substitute for the plain name, so
    // the file name is used.
    QTest::newRow("translations only") << QStringList { QStringLiteral("it") }
                                       << QByteArray("[General]\nName[fr]=Mer\n") << "Base";
    // A key with two locale marks is not accepted as a translation for either, even though "de" is
    // among them.
    QTest::newRow("two locales on a key")
        << QStringList { QStringLiteral("de") } << QByteArray("[General]\nName[de][fr]=Both\nName=Plain\n") << "Plain";
}

void tst_VyColorSchemeManager::nameIsReadFromTheFirstGeneralSection()
{
    QFETCH(QStringList, languages);
    QFETCH(QByteArray, contents);
    QFETCH(QString, name);
    // Through the translation layer, which also makes gettext forget the languages before.
    const QStringList previous = VyLocalizedString::languages();
    // Puts the languages back even when a failed check returns early. It captures by reference, so
    // it has to be declared after the saved list and is destroyed before it.
    const auto restore = qScopeGuard([&previous] { VyLocalizedString::setLanguages(previous); });
    VyLocalizedString::setLanguages(languages);
    writeScheme(userSchemeFolder(), QStringLiteral("Base.colors"), contents);
    VyColorSchemeManager manager;
    QCOMPARE(manager.model()->index(1, 0).data(Qt::DisplayRole).toString(), name);
}

void tst_VyColorSchemeManager::fileTooLargeToLoadIsListedByItsName()
{
    // A sparse file of 3 GiB: more than a configuration can hold; its name comes first.
    const QString path = writeScheme(userSchemeFolder(), QStringLiteral("vast.colors"),
                                     "[General]\nName=Vast\n[Colors:View]\nBackgroundNormal=1,2,3\n");
    // 3 << 30 is 3,221,225,472 bytes, above the 2,147,483,647 that a signed 32-bit size can hold.
    // The cast to qint64 comes before the shift because the shift would overflow an int.
    QVERIFY(QFile(path).resize(qint64(3) << 30));
    VyColorSchemeManager manager;
    QCOMPARE(manager.model()->index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Vast"));
}

void tst_VyColorSchemeManager::defaultRowAndInvalidQueries()
{
    VyColorSchemeManager manager;
    const QAbstractItemModel *model = manager.model();
    // With no scheme files there is still one row, the default.
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex first = model->index(0, 0);
    QCOMPARE(model->rowCount(first), 0);
    QCOMPARE(first.data(Qt::DisplayRole).toString(), QStringLiteral("Default"));
    QCOMPARE(first.data(Qt::UserRole).toString(), QString());
    QCOMPARE(first.data(Qt::UserRole + 1).toString(), QStringLiteral("Default"));
    QVERIFY(!first.data(Qt::ToolTipRole).isValid());
    QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!model->index(1, 0).isValid());
    // An empty name finds the default row, while its visible text "Default" finds nothing: the
    // lookup is by scheme name, and the first row is not a scheme file.
    QCOMPARE(manager.indexForScheme(QString()), first);
    QVERIFY(!manager.indexForScheme(QStringLiteral("Default")).isValid());
}

void tst_VyColorSchemeManager::previewIsPaintedOnceWithFourSquares()
{
    // Four unlike colors make each square recognizable: window top left, button top right, view
    // bottom left, selection bottom right.
    writeScheme(userSchemeFolder(), QStringLiteral("Quad.colors"),
                "[Colors:Window]\nBackgroundNormal=255,0,0\n[Colors:Button]\nBackgroundNormal=0,255,0\n"
                "[Colors:View]\nBackgroundNormal=0,0,255\n[Colors:Selection]\nBackgroundNormal=255,255,0\n");
    VyColorSchemeManager manager;
    const QModelIndex quad = manager.model()->index(1, 0);
    const QIcon icon = quad.data(Qt::DecorationRole).value<QIcon>();
    // An equal cache key means both calls handed out the same icon, not two painted alike.
    QCOMPARE(quad.data(Qt::DecorationRole).value<QIcon>().cacheKey(), icon.cacheKey());
    // 16 and 24 device-independent pixels, each also painted for screens of twice the density.
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48) }));

    // A black frame one pixel wide takes up 0 and 15, which leaves 14 pixels across for two
    // squares of 7: 1 to 7 and 8 to 14. The points below sit at square corners and on the frame,
    // so a shift by one pixel shows.
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    const struct
    {
        QPoint pixel;
        QColor color;
    } expected[] = {
        { { 0, 0 }, Qt::black },    { { 1, 1 }, Qt::red },     { { 7, 7 }, Qt::red },    { { 8, 1 }, Qt::green },
        { { 14, 7 }, Qt::green },   { { 1, 8 }, Qt::blue },    { { 7, 14 }, Qt::blue },  { { 8, 8 }, Qt::yellow },
        { { 14, 14 }, Qt::yellow }, { { 15, 15 }, Qt::black }, { { 15, 3 }, Qt::black }, { { 3, 15 }, Qt::black },
    };
    for (const auto &point : expected) {
        // Compares the rgb() values, which leave transparency out, and names the pixel so that a
        // failure can be placed.
        QVERIFY2(image.pixelColor(point.pixel).rgb() == point.color.rgb(),
                 qPrintable(QStringLiteral("pixel %1,%2").arg(point.pixel.x()).arg(point.pixel.y())));
    }
    // At 24 pixels the frame is still one pixel wide, leaving 22, so the squares cover 1 to 11 and
    // 12 to 22. The pixel at 23,22 is on the right frame.
    const QImage large = icon.pixmap(QSize(24, 24)).toImage();
    QCOMPARE(large.pixelColor(11, 11).rgb(), QColor(Qt::red).rgb());
    QCOMPARE(large.pixelColor(12, 12).rgb(), QColor(Qt::yellow).rgb());
    QCOMPARE(large.pixelColor(23, 22).rgb(), QColor(Qt::black).rgb());
    // The dense 16: the same picture at twice the pixels, its frame two pixels wide.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QImage dense = icon.pixmap(QSize(16, 16), 2.0).toImage();
#else
    // Before Qt 6, pixmap() has no argument for the pixel ratio next to the size, so the 32-pixel
    // picture is requested by its own size.
    const QImage dense = icon.pixmap(QSize(32, 32)).toImage();
#endif
    // With a frame two pixels wide, 28 of the 32 pixels remain: the squares cover 2 to 15 and 16
    // to 29. Pixel 1,1 is therefore still frame and 16,16 is already the selection square.
    QCOMPARE(dense.pixelColor(1, 1).rgb(), QColor(Qt::black).rgb());
    QCOMPARE(dense.pixelColor(2, 2).rgb(), QColor(Qt::red).rgb());
    QCOMPARE(dense.pixelColor(16, 16).rgb(), QColor(Qt::yellow).rgb());
}

void tst_VyColorSchemeManager::unreadableSchemeFilesAreListedQuietly()
{
    // A folder with the scheme suffix matches by name but has no contents to read as a file.
    QVERIFY(QDir().mkpath(userSchemeFolder() + QStringLiteral("/folder.colors")));
    // A FIFO without a writer would block a reader that waits for one.
    const QString fifo = QDir::temp().filePath(QStringLiteral("scheme-pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto removeFifo = qScopeGuard([&fifo] { QFile::remove(fifo); });
    // The scheme folder holds only a link, so the reader meets the FIFO through its target.
    QVERIFY(QFile::link(fifo, userSchemeFolder() + QStringLiteral("/pipe.colors")));
    const QString locked =
        writeScheme(userSchemeFolder(), QStringLiteral("locked.colors"), namedScheme("Locked", "1,2,3"));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // Root can read a file without permissions, in which case the real name "Locked" is found. The
    // expected display name depends on this result; the id is "locked" either way.
    const bool lockedOut = !QFile(locked).open(QIODevice::ReadOnly); // not so for root

    // Clears what an earlier log may have left, then starts collecting before the manager exists,
    // so warnings from listing the files are caught as well as those from painting.
    WarningLog::warnings().clear();
    const WarningLog log;
    VyColorSchemeManager manager;
    const QAbstractItemModel *model = manager.model();
    QCOMPARE(column(model, Qt::UserRole + 1),
             QStringList({ QStringLiteral("Default"), QStringLiteral("folder"), QStringLiteral("locked"),
                           QStringLiteral("pipe") }));
    QCOMPARE(column(model, Qt::DisplayRole),
             QStringList({ QStringLiteral("Default"), QStringLiteral("folder"),
                           lockedOut ? QStringLiteral("locked") : QStringLiteral("Locked"), QStringLiteral("pipe") }));
    // The folder's preview shows the built-in colors: window, button, view, selection.
    const QImage preview = model->index(1, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    QCOMPARE(preview.pixelColor(1, 1).rgb(), QColor(239, 240, 241).rgb());
    QCOMPARE(preview.pixelColor(8, 1).rgb(), QColor(252, 252, 252).rgb());
    QCOMPARE(preview.pixelColor(1, 8).rgb(), QColor(255, 255, 255).rgb());
    QCOMPARE(preview.pixelColor(8, 8).rgb(), QColor(61, 174, 233).rgb());
    QVERIFY(!model->index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(WarningLog::warnings(), QStringList());
}

void tst_VyColorSchemeManager::freshApplicationInstallsItsOwnPalette()
{
    // An unusual palette is set first, so the comparison below can succeed only if building the
    // manager replaced it.
    QApplication::setPalette(QPalette(Qt::darkRed));
    VyColorSchemeManager manager;
    QCOMPARE(manager.activeSchemeId(), QString());
    QCOMPARE(schemePath(), QString());
    QCOMPARE(QApplication::palette(), VyColorScheme::createApplicationPalette({}));
    // Starting without a saved choice must not write one.
    QCOMPARE(savedScheme(), QStringLiteral("<none>"));
}

void tst_VyColorSchemeManager::activatingSchemeSavesNameSetsPropertyAndInstallsPalette()
{
    // The file name differs from the scheme name so that the checks can tell the saved name, the
    // saved id and the path apart.
    const QString path =
        writeScheme(userSchemeFolder(), QStringLiteral("ocean-deep.colors"), namedScheme("Ocean", "10,60,120"));
    VyColorSchemeManager manager;
    manager.activateScheme(manager.indexForScheme(QStringLiteral("Ocean")));
    QCOMPARE(savedScheme(), QStringLiteral("Ocean"));
    QCOMPARE(savedSchemeFile(), QStringLiteral("ocean-deep"));
    QCOMPARE(schemePath(), path);
    QCOMPARE(manager.activeSchemeId(), QStringLiteral("ocean-deep"));
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window).rgba(), QColor(10, 60, 120).rgba());
    // Schemes built without a configuration now read the active scheme.
    QCOMPARE(VyColorScheme(QPalette::Active, VyColorScheme::Window).background().color().rgba(),
             QColor(10, 60, 120).rgba());
}

void tst_VyColorSchemeManager::activatingDefaultOrForeignIndexRestoresDefaults_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("the default row") << 0;
    QTest::newRow("an invalid index") << 1;
    QTest::newRow("an index of another model") << 2;
}

void tst_VyColorSchemeManager::activatingDefaultOrForeignIndexRestoresDefaults()
{
    QFETCH(int, which);
    writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "10,60,120"));
    VyColorSchemeManager manager;
    manager.activateScheme(manager.indexForScheme(QStringLiteral("Ocean")));
    // The foreign row carries Ocean's real name and path. A manager that read those roles without
    // checking which model the index belongs to would keep Ocean active instead of going back to
    // the defaults.
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("Ocean")));
    other.item(0)->setData(schemePath(), Qt::UserRole);
    const QModelIndex index = which == 0 ? manager.model()->index(0, 0)
        : which == 1                     ? QModelIndex()
                                         : other.index(0, 0);
    manager.activateScheme(index);
    QCOMPARE(savedScheme(), QString());
    QCOMPARE(savedSchemeFile(), QString());
    QCOMPARE(schemePath(), QString());
    // The property stays set, with an empty value. schemePath() cannot show the difference from a
    // removed property, hence the separate check.
    QVERIFY(qApp->property("VYRA_COLOR_SCHEME_PATH").isValid());
    QCOMPARE(manager.activeSchemeId(), QString());
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window).rgba(), QColor(239, 240, 241).rgba());
}

void tst_VyColorSchemeManager::autosaveOffLeavesTheSettingAlone()
{
    const QString path =
        writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "10,60,120"));
    // No file provides "Sand", so the name serves only as a marker: if it is still there at the
    // end, neither activation touched the setting.
    saveScheme(QStringLiteral("Sand"));
    VyColorSchemeManager manager;
    manager.setAutosaveChanges(false);
    manager.activateScheme(manager.indexForScheme(QStringLiteral("Ocean")));
    QCOMPARE(schemePath(), path);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window).rgba(), QColor(10, 60, 120).rgba());
    QCOMPARE(savedScheme(), QStringLiteral("Sand"));
    manager.activateScheme(QModelIndex());
    QCOMPARE(schemePath(), QString());
    QCOMPARE(savedScheme(), QStringLiteral("Sand"));
}

void tst_VyColorSchemeManager::savedChoiceIsRestoredAtStart_data()
{
    // The rows combine a saved name and a saved file id. The test provides Ocean.colors named
    // "Ocean" and Sand.colors named "Dune", so that "Sand" is an id but not a name.
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("savedFile");
    QTest::addColumn<QString>("activeId");
    QTest::addColumn<QColor>("window");
    const QColor ocean(10, 60, 120);
    const QColor defaults(239, 240, 241);
    QTest::newRow("a scheme's name") << QStringLiteral("Ocean") << QString() << QStringLiteral("Ocean") << ocean;
    QTest::newRow("Default") << QStringLiteral("Default") << QString() << QString() << defaults;
    QTest::newRow("empty") << QString() << QString() << QString() << defaults;
    QTest::newRow("no such scheme") << QStringLiteral("Lagoon") << QString() << QString() << defaults;
    // A saved name is compared with display names only. "Sand" matches just the id of the file, so
    // the defaults apply.
    QTest::newRow("the id is no name") << QStringLiteral("Sand") << QString() << QString() << defaults;
    QTest::newRow("saved in another language: the file id decides")
        << QStringLiteral("Ozean") << QStringLiteral("Ocean") << QStringLiteral("Ocean") << ocean;
    // Name and id point to different existing schemes here, and the id is tried first. The name is
    // used only when the id leads nowhere, as in the row after this one.
    QTest::newRow("the file id wins over the name")
        << QStringLiteral("Dune") << QStringLiteral("Ocean") << QStringLiteral("Ocean") << ocean;
    QTest::newRow("file gone: the name decides")
        << QStringLiteral("Ocean") << QStringLiteral("Lagoon") << QStringLiteral("Ocean") << ocean;
    QTest::newRow("file and name gone") << QStringLiteral("Lagoon") << QStringLiteral("Lagoon") << QString()
                                        << defaults;
}

void tst_VyColorSchemeManager::savedChoiceIsRestoredAtStart()
{
    QFETCH(QString, saved);
    QFETCH(QString, savedFile);
    QFETCH(QString, activeId);
    QFETCH(QColor, window);
    writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "10,60,120"));
    writeScheme(userSchemeFolder(), QStringLiteral("Sand.colors"), namedScheme("Dune", "200,180,120"));
    saveScheme(saved, savedFile);
    VyColorSchemeManager manager;
    QCOMPARE(manager.activeSchemeId(), activeId);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window).rgba(), window.rgba());
    // Restoring must not rewrite the setting, not even when the saved scheme is missing and the
    // defaults were used.
    QCOMPARE(savedScheme(), saved);
}

void tst_VyColorSchemeManager::noSavedChoiceKeepsTheSchemeActiveInTheProcess()
{
    const QString path =
        writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "10,60,120"));
    // Stands for a scheme set in the process before the manager is built. With nothing saved, the
    // manager keeps the path and installs its palette but reports no active id, since no choice
    // was made through it.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", path);
    VyColorSchemeManager manager;
    QCOMPARE(schemePath(), path);
    QCOMPARE(manager.activeSchemeId(), QString());
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window).rgba(), QColor(10, 60, 120).rgba());
}

void tst_VyColorSchemeManager::saveStripsAcceleratorMarkers()
{
    writeScheme(userSchemeFolder(), QStringLiteral("ocean-deep.colors"), namedScheme("Ocean", "10,60,120"));
    VyColorSchemeManager manager;
    // The marker is removed before the lookup as well as before saving: the id "ocean-deep" can be
    // found only under the name "Ocean".
    manager.saveSchemeToConfigFile(QStringLiteral("&Ocean"));
    QCOMPARE(savedScheme(), QStringLiteral("Ocean"));
    QCOMPARE(savedSchemeFile(), QStringLiteral("ocean-deep"));
    // An unknown name must also empty the saved id. A leftover "ocean-deep" would win over the new
    // name at the next start.
    manager.saveSchemeToConfigFile(QStringLiteral("Lagoon"));
    QCOMPARE(savedSchemeFile(), QString());
}

void tst_VyColorSchemeManager::menuChecksTheActiveSchemeElseDefault()
{
    writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "10,60,120"));
    writeScheme(userSchemeFolder(), QStringLiteral("Sand.colors"), namedScheme("Sand", "200,180,120"));
    VyColorSchemeManager manager;
    QObject owner;
    VyActionMenu *before = VyColorSchemeMenu::createMenu(&manager, &owner);
    QCOMPARE(before->text(), QStringLiteral("Color Scheme"));
    QCOMPARE(before->menu()->actions().size(), 3);
    // The default entry is the first of three, followed by the two schemes. It is checked because
    // nothing has been activated yet.
    QCOMPARE(checkedAction(before), before->menu()->actions().constFirst());
    manager.activateScheme(manager.indexForScheme(QStringLiteral("Sand")));
    VyActionMenu *after = VyColorSchemeMenu::createMenu(&manager, &owner);
    QCOMPARE(checkedAction(after)->text(), QStringLiteral("Sand"));
    QCOMPARE(checkedAction(after)->data().toString(),
             manager.indexForScheme(QStringLiteral("Sand")).data(Qt::UserRole));
    // An earlier menu keeps its own check marks.
    QCOMPARE(checkedAction(before), before->menu()->actions().constFirst());
}

void tst_VyColorSchemeManager::menuPaintsPreviewsOnlyWhenFirstShown()
{
    writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "10,60,120"));
    VyColorSchemeManager manager;
    QObject owner;
    VyActionMenu *menu = VyColorSchemeMenu::createMenu(&manager, &owner);
    QAction *ocean = actionNamed(menu, QStringLiteral("Ocean"));
    QVERIFY(ocean);
    // Creating the menu leaves the entries without icons; popup() below is what fills them in.
    QVERIFY(ocean->icon().isNull());
    menu->menu()->popup(QPoint(10, 10));
    QTRY_VERIFY(menu->menu()->isVisible());
    QVERIFY(!ocean->icon().isNull());
    const qint64 firstKey = ocean->icon().cacheKey();
    menu->menu()->hide();
    menu->menu()->popup(QPoint(10, 10));
    QTRY_VERIFY(menu->menu()->isVisible());
    // Showing the menu again must keep the icon, and the next check finds the same one in the
    // model, so menu and model share a single painted preview.
    QCOMPARE(ocean->icon().cacheKey(), firstKey);
    QCOMPARE(manager.model()->index(1, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(), firstKey);
    menu->menu()->hide();
}

void tst_VyColorSchemeManager::clickingMenuEntryActivatesItsScheme()
{
    const QString path =
        writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "10,60,120"));
    VyColorSchemeManager manager;
    QObject owner;
    VyActionMenu *menu = VyColorSchemeMenu::createMenu(&manager, &owner);
    QMenu *popup = menu->menu();
    popup->popup(QPoint(10, 10));
    QTRY_VERIFY(popup->isVisible());
    QAction *ocean = actionNamed(menu, QStringLiteral("Ocean"));
    // A real click needs the popup on the screen, as the position comes from the entry's geometry.
    // The checks after it use QTRY so that the event loop can run until the activation has
    // happened.
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(ocean).center());
    QTRY_COMPARE(manager.activeSchemeId(), QStringLiteral("Ocean"));
    QCOMPARE(schemePath(), path);
    QCOMPARE(savedScheme(), QStringLiteral("Ocean"));
    QVERIFY(ocean->isChecked());

    // The click closed the menu, so it is shown again before the default entry can be clicked.
    popup->popup(QPoint(10, 10));
    QTRY_VERIFY(popup->isVisible());
    QAction *defaults = popup->actions().constFirst();
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(defaults).center());
    QTRY_COMPARE(schemePath(), QString());
    QCOMPARE(manager.activeSchemeId(), QString());
    QCOMPARE(savedScheme(), QString());
}

void tst_VyColorSchemeManager::twinNamesResolveToTheFirstRowButTheMenuToEachFile()
{
    writeScheme(userSchemeFolder(), QStringLiteral("first.colors"), namedScheme("Twin", "1,1,1"));
    writeScheme(userSchemeFolder(), QStringLiteral("second.colors"), namedScheme("Twin", "2,2,2"));
    VyColorSchemeManager manager;
    // Ids decide the order, so "first" is row 1 and "second" row 2. A lookup by the shared name
    // stops at the first.
    QCOMPARE(manager.indexForScheme(QStringLiteral("Twin")).row(), 1);
    QObject owner;
    VyActionMenu *menu = VyColorSchemeMenu::createMenu(&manager, &owner);
    QAction *secondTwin = actionNamed(menu, QStringLiteral("Twin"), 1);
    QVERIFY(secondTwin);
    // The entry has to lead to its own file: going by name would activate "first" here.
    secondTwin->trigger();
    QCOMPARE(manager.activeSchemeId(), QStringLiteral("second"));
    // The saved file id brings the same twin back.
    VyColorSchemeManager restored;
    QCOMPARE(restored.activeSchemeId(), QStringLiteral("second"));
}

void tst_VyColorSchemeManager::schemeNameWithAmpersandIsPickedFromTheMenuAndRestored()
{
    const QString path = writeScheme(userSchemeFolder(), QStringLiteral("rnb.colors"), namedScheme("R&B", "90,20,60"));
    {
        VyColorSchemeManager manager;
        QObject owner;
        VyActionMenu *menu = VyColorSchemeMenu::createMenu(&manager, &owner);
        // The text of the entry is the scheme name with its single ampersand, not a doubled one,
        // so it is searched for in that form.
        QAction *rnb = actionNamed(menu, QStringLiteral("R&B"));
        QVERIFY(rnb);
        rnb->trigger();
        QCOMPARE(manager.activeSchemeId(), QStringLiteral("rnb"));
        QCOMPARE(schemePath(), path);
        // Saving strips the ampersand as if it were an accelerator marker, and no scheme is called
        // "RB". The file id in the next check is what allows the choice to be restored.
        QCOMPARE(savedScheme(), QStringLiteral("RB"));
        QCOMPARE(savedSchemeFile(), QStringLiteral("rnb"));
    }
    // Removes the path the first manager set, so that the checks below can pass only if the second
    // one restored it from the settings.
    qApp->setProperty("VYRA_COLOR_SCHEME_PATH", QVariant());
    VyColorSchemeManager restored;
    QCOMPARE(restored.activeSchemeId(), QStringLiteral("rnb"));
    QCOMPARE(schemePath(), path);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window).rgba(), QColor(90, 20, 60).rgba());
}

void tst_VyColorSchemeManager::selectionMenuOverloadsCheckTextAndIcon_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("checked");
    QTest::newRow("exact name") << QStringLiteral("Ocean") << QStringLiteral("Ocean");
    // The selection is compared as given: unlike saveSchemeToConfigFile(), these overloads do not
    // strip a marker, so the default entry is checked.
    QTest::newRow("name with a marker matches nothing") << QStringLiteral("&Ocean") << QStringLiteral("Default");
    QTest::newRow("unknown name") << QStringLiteral("Lagoon") << QStringLiteral("Default");
}

void tst_VyColorSchemeManager::selectionMenuOverloadsCheckTextAndIcon()
{
    QFETCH(QString, selected);
    QFETCH(QString, checked);
    writeScheme(userSchemeFolder(), QStringLiteral("Ocean.colors"), namedScheme("Ocean", "10,60,120"));
    VyColorSchemeManager manager;
    // Declared after the manager, so it is destroyed first and takes its child menus along while
    // the manager still exists.
    QObject owner;
    QIcon icon(QPixmap(8, 8));
    // Without a selection the active scheme is checked, which is the default here. The three other
    // overloads go by the name they are given.
    VyActionMenu *plain = manager.createSchemeSelectionMenu(&owner);
    VyActionMenu *withSelection = manager.createSchemeSelectionMenu(selected, &owner);
    VyActionMenu *withText = manager.createSchemeSelectionMenu(QStringLiteral("Colors"), selected, &owner);
    VyActionMenu *withIcon = manager.createSchemeSelectionMenu(icon, QStringLiteral("Colors"), selected, &owner);
    QCOMPARE(checkedAction(plain)->text(), QStringLiteral("Default"));
    for (VyActionMenu *menu : { withSelection, withText, withIcon }) {
        QCOMPARE(menu->parent(), &owner);
        QCOMPARE(checkedAction(menu)->text(), checked);
    }
    QCOMPARE(withSelection->text(), QStringLiteral("Color Scheme"));
    QCOMPARE(withText->text(), QStringLiteral("Colors"));
    QCOMPARE(withIcon->text(), QStringLiteral("Colors"));
    QCOMPARE(withIcon->icon().cacheKey(), icon.cacheKey());
}

void tst_VyColorSchemeManager::menuActionOwnsItsSubmenuButNotItsApplication()
{
    // Lives on the stack and is declared before the menu, so it outlives it. If the menu took
    // ownership of added actions, it would delete an object that was never allocated on the heap.
    QAction outside(QStringLiteral("Outside"));
    // A QPointer becomes null when its object is destroyed, which lets the test see the end of a
    // submenu it does not own.
    QPointer<QMenu> submenu;
    {
        VyActionMenu menu(QIcon(), QStringLiteral("Menu"), nullptr);
        submenu = menu.menu();
        menu.addAction(&outside);
        QAction *separator = menu.addSeparator();
        QCOMPARE(submenu->actions(), QList<QAction *>({ &outside, separator }));
        menu.removeAction(&outside);
        QCOMPARE(submenu->actions(), QList<QAction *>({ separator }));
        // Deletes the submenu behind the action's back. Both the addAction() call that follows and
        // the menu's destructor at the end of the block have to cope with it being gone.
        delete submenu.data();
        menu.addAction(&outside); // the application deleted the submenu: nothing to add to
    }
    QVERIFY(submenu.isNull());
    VyColorSchemeManager manager;
    auto *menu = VyColorSchemeMenu::createMenu(&manager, nullptr);
    submenu = menu->menu();
    // The other direction: deleting the action must delete its submenu too. The action has no
    // parent here, so the test deletes it itself.
    delete menu;
    QVERIFY(submenu.isNull());
}

void tst_VyColorSchemeManager::menuWithoutManagerIsRefused()
{
    QObject owner;
    // Must come before the call. It keeps the expected warning out of the output and also makes
    // the test fail if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "VyColorSchemeMenu::createMenu: no color scheme manager");
    QCOMPARE(VyColorSchemeMenu::createMenu(nullptr, &owner), nullptr);
    // A refused call must not leave a half-built menu behind as a child of the owner.
    QVERIFY(owner.children().isEmpty());
}

// Makes the application object first and then runs the slots; the palettes and menus used here
// need one. The .moc file is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(tst_VyColorSchemeManager)
#include "tst_vycolorschememanager.moc"
