// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vyconfigskeleton.h>
#include <vysharedconfig.h>

#include "vytestenvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <dlfcn.h>
#include <typeinfo>

namespace
{
const QString configName = QStringLiteral("skeletontestrc");

// Worked out on each call and not kept in a constant, so it follows the standard location in force
// while the current test's environment exists.
QString configPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + configName;
}

// The position in this list is the value the bound variable holds, while the file gets the name:
// layout 2 is saved as "Layout=Tiny". Reordering the list changes what the numbers in the tests
// mean.
QList<VyConfigSkeletonChoiceItem::Choice> layoutChoices()
{
    return { { QStringLiteral("Wide"), QStringLiteral("Wide"), QString(), QString() },
             { QStringLiteral("Compact"), QStringLiteral("Compact"), QString(), QString() },
             { QStringLiteral("Tiny"), QStringLiteral("Tiny"), QString(), QString() } };
}

/** The file of the loaded program or library that holds \a address. */
QString objectHolding(const void *address)
{
    Dl_info info;
    // dladdr() returns zero for an address that lies in no loaded object, and the file name can be
    // null; both give an empty string, which the check for the library's name then rejects.
    return dladdr(address, &info) != 0 && info.dli_fname ? QFile::decodeName(info.dli_fname) : QString();
}

/** The application's settings, one variable per item type, bound to a skeleton over the test file. */
struct Settings
{
    // Adding an item is enough to fill its variable from the file or from the default; the tests
    // read the variables right after construction without calling load(). A test that needs
    // another file passes its own configuration.
    explicit Settings(VySharedConfig::Ptr config = VySharedConfig::openConfig(configName, VyConfig::SimpleConfig))
        : skeleton(config)
    {
        // The current group applies to the items added after it, so the order of these calls
        // decides where an entry is stored: Layout goes to "View", Title to "Files".
        skeleton.setCurrentGroup(QStringLiteral("View"));
        skeleton.addItemBool(QStringLiteral("ShowGrid"), showGrid, true);
        auto *widthItem = skeleton.addItemInt(QStringLiteral("Width"), width, 4);
        // The bounds are set once the item exists, yet a stored Width=50 must show as 10 in the
        // variable without a further load().
        widthItem->setMinValue(1);
        widthItem->setMaxValue(10);
        skeleton.addItemUInt(QStringLiteral("Count"), count, 3u);
        skeleton.addItemDouble(QStringLiteral("Zoom"), zoom, 1.5);
        skeleton.addItemChoice(QStringLiteral("Layout"), layout, layoutChoices(), 0);
        skeleton.setCurrentGroup(QStringLiteral("Files"));
        // The last argument gives a key that differs from the item's name: findItem() knows it as
        // "Title", the file holds "TitleKey". The other items use their name as the key.
        skeleton.addItemString(QStringLiteral("Title"), title, QStringLiteral("Untitled"), QStringLiteral("TitleKey"));
        skeleton.addItemPath(QStringLiteral("Folder"), folder, QStringLiteral("/tmp"));
        skeleton.addItemStringList(QStringLiteral("Recent"), recent, { QStringLiteral("a") });
        skeleton.addItemDateTime(QStringLiteral("LastRun"), lastRun);
        skeleton.addItemColor(QStringLiteral("Accent"), accent, QColor(Qt::blue));
        skeleton.addItemFont(QStringLiteral("EditorFont"), font, QFont(QStringLiteral("Sans"), 10));
    }

    // These starting values differ from the defaults given to the skeleton, such as width 0
    // against 4 and layout -1 against 0, so a test that finds the default knows the skeleton put
    // it there.
    bool showGrid = false;
    int width = 0;
    uint count = 0;
    double zoom = 0;
    int layout = -1;
    QString title;
    QString folder;
    QStringList recent;
    QDateTime lastRun;
    QColor accent;
    QFont font;
    // Declared last, so it is destroyed first, while the variables its items are bound to still
    // exist.
    VyConfigSkeleton skeleton;
};
} // namespace

class tst_VyConfigSkeleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row too, so no row sees the files of the
    // one before. cleanup() empties the pointer, as reset() with a new object would build that
    // object before destroying the old one.
    void init() { environment.reset(new VyTestEnvironment); }
    void cleanup() { environment.reset(); }

    void absentEntriesReadAsDefaults();
    void saveThenFreshReadKeepsEveryType();
    void valueBackAtDefaultRemovesTheEntry();
    void saveReportsAFailedWrite();
    void immutableEntriesComeFromTheFile_data();
    void immutableEntriesComeFromTheFile();
    void boundsApplyToStoredAndSetValues_data();
    void boundsApplyToStoredAndSetValues();
    void choiceReadsNamesAndNumbers_data();
    void choiceReadsNamesAndNumbers();
    void variantAccessConvertsOrIgnores_data();
    void variantAccessConvertsOrIgnores();
    void switchToDefaultsReturnsPreviousStateAndRestoresValues();
    void itemsAreFoundByNameOnly();
    void loadDropsUnsavedChangesAndRereadsTheFile();
    void itemTemplatesAreTheLibrarysOwn_data();
    void itemTemplatesAreTheLibrarysOwn();

private:
    QScopedPointer<VyTestEnvironment> environment;
};

void tst_VyConfigSkeleton::absentEntriesReadAsDefaults()
{
    Settings settings;
    QCOMPARE(settings.showGrid, true);
    QCOMPARE(settings.width, 4);
    QCOMPARE(settings.count, 3u);
    QCOMPARE(settings.zoom, 1.5);
    QCOMPARE(settings.layout, 0);
    QCOMPARE(settings.title, QStringLiteral("Untitled"));
    QCOMPARE(settings.recent, QStringList { QStringLiteral("a") });
    QCOMPARE(settings.accent, QColor(Qt::blue));
    // Entries missing from the file count as being at their defaults, and filling the variables
    // with them is not a change that needs saving.
    QVERIFY(settings.skeleton.isDefaults());
    QVERIFY(!settings.skeleton.isSaveNeeded());
    QVERIFY(!settings.skeleton.findItem(QStringLiteral("Width"))->isImmutable());
}

void tst_VyConfigSkeleton::saveThenFreshReadKeepsEveryType()
{
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 10), Qt::UTC);
    const QString homeFolder = QDir::homePath() + QStringLiteral("/notes");
    // An empty first element and a comma inside an element are the hard cases for a list kept in
    // one entry: neither may vanish or split the list.
    const QStringList recent { QString(), QStringLiteral("with, comma"), QStringLiteral("last") };
    {
        // The inner block ends this object before the file is read again, so the values below
        // cannot come from a configuration that it still holds open.
        Settings settings;
        settings.showGrid = false;
        settings.width = 7;
        // Above 2147483647, the largest signed 32-bit value, so the entry survives only if it is
        // written and read as unsigned.
        settings.count = 4000000000u;
        settings.zoom = 0.25;
        settings.layout = 2;
        // The equals sign and the line break would end the key or the entry if they were written
        // without escaping.
        settings.title = QStringLiteral("Report = draft\n2");
        settings.folder = homeFolder;
        settings.recent = recent;
        settings.lastRun = when;
        settings.accent = QColor(10, 20, 30, 40);
        settings.font = QFont(QStringLiteral("Serif"), 14);
        QVERIFY(settings.skeleton.isSaveNeeded());
        QSignalSpy changed(&settings.skeleton, &VyCoreConfigSkeleton::configChanged);
        QVERIFY(settings.skeleton.save());
        // One save emits one signal, although all eleven items changed.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!settings.skeleton.isSaveNeeded());
    }

    // Reads the entries without a skeleton, to see what is really stored: the choice by its name
    // and not as the number 2, and the title under its own key.
    VyConfig raw(configPath(), VyConfig::SimpleConfig);
    QCOMPARE(raw.group(QStringLiteral("View")).readEntry(QStringLiteral("Layout"), QString()), QStringLiteral("Tiny"));
    QCOMPARE(raw.group(QStringLiteral("Files")).readEntry(QStringLiteral("TitleKey"), QString()),
             QStringLiteral("Report = draft\n2"));

    Settings fresh;
    QCOMPARE(fresh.showGrid, false);
    QCOMPARE(fresh.width, 7);
    QCOMPARE(fresh.count, 4000000000u);
    QCOMPARE(fresh.zoom, 0.25);
    QCOMPARE(fresh.layout, 2);
    QCOMPARE(fresh.title, QStringLiteral("Report = draft\n2"));
    QCOMPARE(fresh.folder, homeFolder);
    QCOMPARE(fresh.recent, recent);
    QCOMPARE(fresh.lastRun, when);
    QCOMPARE(fresh.accent, QColor(10, 20, 30, 40));
    QCOMPARE(fresh.font.family(), QStringLiteral("Serif"));
    QCOMPARE(fresh.font.pointSize(), 14);
    QVERIFY(!fresh.skeleton.isDefaults());
}

void tst_VyConfigSkeleton::valueBackAtDefaultRemovesTheEntry()
{
    {
        Settings settings;
        settings.width = 9;
        QVERIFY(settings.skeleton.save());
        // Back at the default of 4, the second save has to remove the Width=9 written by the first
        // and not replace it with Width=4. An entry at its default leaves no trace in the file.
        settings.width = 4;
        QVERIFY(settings.skeleton.save());
    }
    VyConfig raw(configPath(), VyConfig::SimpleConfig);
    QVERIFY(!raw.group(QStringLiteral("View")).hasKey(QStringLiteral("Width")));
}

void tst_VyConfigSkeleton::saveReportsAFailedWrite()
{
    // A regular file where the configuration's folder should be: no one can write below it.
    const QString blocker =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/not-a-folder");
    QVERIFY(VyTestEnvironment::writeFile(blocker, QByteArray()));
    Settings settings(VySharedConfig::openConfig(blocker + QStringLiteral("/rc"), VyConfig::SimpleConfig));
    // Must differ from the default of 4, or there would be nothing to write and the save could not
    // fail.
    settings.width = 8;
    QSignalSpy changed(&settings.skeleton, &VyCoreConfigSkeleton::configChanged);
    QVERIFY(!settings.skeleton.save());
    // Listeners hear of a change only after it was written, so a failed save must stay silent.
    QCOMPARE(changed.count(), 0);
}

void tst_VyConfigSkeleton::immutableEntriesComeFromTheFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("immutable");
    QTest::addColumn<int>("width");

    QTest::newRow("plain entry") << QByteArray("[View]\nWidth=6\n") << false << 6;
    QTest::newRow("immutable entry") << QByteArray("[View]\nWidth[$i]=6\n") << true << 6;
    // The mark on the header covers the entries of the group, so Width is locked without a mark of
    // its own.
    QTest::newRow("immutable group") << QByteArray("[View][$i]\nWidth=5\n") << true << 5;
    // A mark on one entry leaves its neighbours open: Width can still be changed from 3 to 9.
    QTest::newRow("other entry immutable") << QByteArray("[View]\nZoom[$i]=2\nWidth=3\n") << false << 3;
}

void tst_VyConfigSkeleton::immutableEntriesComeFromTheFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, immutable);
    QFETCH(int, width);

    QVERIFY(VyTestEnvironment::writeFile(configPath(), contents));
    {
        Settings settings;
        QCOMPARE(settings.width, width);
        QCOMPARE(settings.skeleton.findItem(QStringLiteral("Width"))->isImmutable(), immutable);
        settings.width = 9;
        // Saving succeeds even when the entry is locked; the new value is just not kept. With
        // Width[$i]=6 the variable is set to 9, save() returns true, and a fresh read gives 6
        // again.
        QVERIFY(settings.skeleton.save());
    }
    Settings fresh;
    QCOMPARE(fresh.width, immutable ? width : 9);
}

void tst_VyConfigSkeleton::boundsApplyToStoredAndSetValues_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QVariant>("setValue");
    QTest::addColumn<int>("readWidth");
    QTest::addColumn<int>("setWidth");

    // The stored 50 is cut to the maximum of 10 when read; the 3 set afterwards is within 1 to 10
    // and stays as it is.
    QTest::newRow("stored above maximum") << QByteArray("[View]\nWidth=50\n") << QVariant(3) << 10 << 3;
    QTest::newRow("stored below minimum") << QByteArray("[View]\nWidth=-5\n") << QVariant(3) << 1 << 3;
    QTest::newRow("set above maximum") << QByteArray("[View]\nWidth=5\n") << QVariant(11) << 5 << 10;
    QTest::newRow("set below minimum") << QByteArray("[View]\nWidth=5\n") << QVariant(0) << 5 << 1;
    // Text that is no number gives the default of 4, not one of the bounds.
    QTest::newRow("unreadable stored value") << QByteArray("[View]\nWidth=wide\n") << QVariant(2) << 4 << 2;
}

void tst_VyConfigSkeleton::boundsApplyToStoredAndSetValues()
{
    QFETCH(QByteArray, contents);
    QFETCH(QVariant, setValue);
    QFETCH(int, readWidth);
    QFETCH(int, setWidth);

    QVERIFY(VyTestEnvironment::writeFile(configPath(), contents));
    Settings settings;
    VyConfigSkeletonItem *item = settings.skeleton.findItem(QStringLiteral("Width"));
    QCOMPARE(item->minimumValue(), QVariant(1));
    QCOMPARE(item->maximumValue(), QVariant(10));
    QCOMPARE(settings.width, readWidth);
    // A value out of range is moved to the nearest bound and not refused: 11 becomes 10, and 0
    // becomes 1. This differs from a value of an unfit type, which leaves the item unchanged.
    item->setValueFromVariant(setValue);
    QCOMPARE(settings.width, setWidth);
    // An item without bounds reports them as invalid variants, whether it holds a number or a
    // string.
    QVERIFY(!settings.skeleton.findItem(QStringLiteral("Zoom"))->minimumValue().isValid());
    QVERIFY(!settings.skeleton.findItem(QStringLiteral("Title"))->maximumValue().isValid());
}

void tst_VyConfigSkeleton::choiceReadsNamesAndNumbers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("layout");

    QTest::newRow("name") << QByteArray("Compact") << 1;
    QTest::newRow("name in other case") << QByteArray("tiny") << 2;
    QTest::newRow("number") << QByteArray("2") << 2;
    // A number past the end is cut to the last position, 2, whereas an unknown name falls back to
    // the default, 0.
    QTest::newRow("number past the last choice") << QByteArray("9") << 2;
    QTest::newRow("unknown name") << QByteArray("Huge") << 0;
}

void tst_VyConfigSkeleton::choiceReadsNamesAndNumbers()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, layout);

    QVERIFY(VyTestEnvironment::writeFile(configPath(), "[View]\nLayout=" + stored + '\n'));
    Settings settings;
    QCOMPARE(settings.layout, layout);
    VyConfigSkeletonItem *item = settings.skeleton.findItem(QStringLiteral("Layout"));
    // The bounds of a choice follow from its list: three choices give 0 to 2, with no
    // setMinValue() or setMaxValue() call.
    QCOMPARE(item->minimumValue(), QVariant(0));
    QCOMPARE(item->maximumValue(), QVariant(2));
}

void tst_VyConfigSkeleton::variantAccessConvertsOrIgnores_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QVariant>("rejected"); // a value the item cannot hold

    // A type that QVariant cannot convert to a bool, a number, a string or a list.
    const QVariant sizePolicy = QVariant::fromValue(QSizePolicy());
    QTest::newRow("bool") << "ShowGrid" << QVariant(false) << QVariant(false) << sizePolicy;
    QTest::newRow("int") << "Width" << QVariant(6) << QVariant(6) << sizePolicy;
    QTest::newRow("int from text") << "Width" << QVariant(QStringLiteral("8")) << QVariant(8)
                                   << QVariant(QStringLiteral("wide"));
    // The item gives back its own type: an int 12 goes in and an unsigned 12 comes out.
    QTest::newRow("unsigned from int") << "Count" << QVariant(12) << QVariant(12u) << QVariant(QStringLiteral("many"));
    // The text has a decimal comma, which the conversion to a double does not accept.
    QTest::newRow("double") << "Zoom" << QVariant(2.5) << QVariant(2.5) << QVariant(QStringLiteral("1,5"));
    QTest::newRow("string") << "Title" << QVariant(QStringLiteral("Plan")) << QVariant(QStringLiteral("Plan"))
                            << sizePolicy;
    QTest::newRow("string list") << "Recent" << QVariant(QStringList { QStringLiteral("x"), QString() })
                                 << QVariant(QStringList { QStringLiteral("x"), QString() }) << sizePolicy;
    // A string can name a colour, so its type alone does not rule it out; this one names none.
    QTest::newRow("color") << "Accent" << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::red))
                           << QVariant(QStringLiteral("no color"));
    QTest::newRow("date-time") << "LastRun" << QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4), Qt::UTC))
                               << QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4), Qt::UTC))
                               << QVariant(QStringLiteral("yesterday"));
}

void tst_VyConfigSkeleton::variantAccessConvertsOrIgnores()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(QVariant, rejected);

    Settings settings;
    VyConfigSkeletonItem *item = settings.skeleton.findItem(name);
    QVERIFY(item);
    // Each row's value must differ from what the item starts with, or setting it would prove
    // nothing.
    QVERIFY(!item->equalsValue(expected));
    item->setValueFromVariant(value);
    QVERIFY(item->equalsValue(expected));
    QCOMPARE(item->valueAsVariant(), expected);
    // Setting a value must leave the item's default alone.
    QVERIFY(item->getDefault() != expected);

    // A value the item cannot hold leaves it as it is, and equals nothing.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Ignoring a value of type %1 for the setting \"%2\"")
                                        .arg(QLatin1String(rejected.typeName()), name)));
    // The warning is announced before this call because Qt Test matches messages that come later,
    // and it fails the test if the expected one does not appear.
    item->setValueFromVariant(rejected);
    QCOMPARE(item->valueAsVariant(), expected);
    QVERIFY(!item->equalsValue(rejected));
}

void tst_VyConfigSkeleton::switchToDefaultsReturnsPreviousStateAndRestoresValues()
{
    QVERIFY(VyTestEnvironment::writeFile(configPath(), "[View]\nWidth=9\nShowGrid=false\n"));
    Settings settings;
    VyConfigSkeletonItem *width = settings.skeleton.findItem(QStringLiteral("Width"));

    // The return value is the state before the call: false here, as the file's values were shown
    // until now. With defaults shown, the variables and valueAsVariant() both give them.
    QCOMPARE(settings.skeleton.switchToDefaults(true), false);
    QCOMPARE(settings.width, 4);
    QCOMPARE(settings.showGrid, true);
    QCOMPARE(width->valueAsVariant(), QVariant(4));
    QCOMPARE(width->getDefault(), QVariant(4));
    QVERIFY(settings.skeleton.isDefaults());
    // A repeated switch must not take the defaults now in the variables for the values to restore;
    // otherwise the width would come back as 4 and not 9.
    QCOMPARE(settings.skeleton.switchToDefaults(true), true);

    QCOMPARE(settings.skeleton.switchToDefaults(false), true);
    QCOMPARE(settings.width, 9);
    QCOMPARE(settings.showGrid, false);
    QCOMPARE(width->getDefault(), QVariant(4));
    QCOMPARE(settings.skeleton.switchToDefaults(false), false);

    // Unlike the switch above, this changes the settings themselves: the file still says Width=9,
    // so the 4 is a change to be saved.
    settings.skeleton.setDefaults();
    QCOMPARE(settings.width, 4);
    QVERIFY(settings.skeleton.isSaveNeeded());
}

void tst_VyConfigSkeleton::itemsAreFoundByNameOnly()
{
    Settings settings;
    // Five items in "View" and six in "Files", kept in the order in which the constructor of
    // Settings added them.
    QCOMPARE(settings.skeleton.items().size(), 11);
    QCOMPARE(settings.skeleton.items().first()->name(), QStringLiteral("ShowGrid"));
    VyConfigSkeletonItem *title = settings.skeleton.findItem(QStringLiteral("Title"));
    QVERIFY(title);
    QCOMPARE(title->key(), QStringLiteral("TitleKey"));
    QCOMPARE(title->group(), QStringLiteral("Files"));
    QVERIFY(!settings.skeleton.findItem(QStringLiteral("TitleKey")));
    QVERIFY(!settings.skeleton.findItem(QStringLiteral("Missing")));

    // An item added again stays a single item, deleted once.
    settings.skeleton.addItem(title, QStringLiteral("Again"));
    QCOMPARE(settings.skeleton.items().size(), 11);
    QVERIFY(!settings.skeleton.findItem(QStringLiteral("Again")));

    QVERIFY(settings.skeleton.removeItem(QStringLiteral("Title")));
    QVERIFY(!settings.skeleton.findItem(QStringLiteral("Title")));
    // A second removal finds nothing and says so, and the count falls by one, from 11 to 10.
    QVERIFY(!settings.skeleton.removeItem(QStringLiteral("Title")));
    QCOMPARE(settings.skeleton.items().size(), 10);
}

void tst_VyConfigSkeleton::loadDropsUnsavedChangesAndRereadsTheFile()
{
    Settings settings;
    settings.width = 8;
    QVERIFY(VyTestEnvironment::writeFile(configPath(), "[View]\nWidth=2\n"));
    // load() goes back to the disk: the 2 written behind the skeleton's back replaces both the
    // unsaved 8 and the default read at construction.
    settings.skeleton.load();
    QCOMPARE(settings.width, 2);
    QVERIFY(!settings.skeleton.isSaveNeeded());

    // Loaded while the defaults are shown: the fresh value is what comes back afterwards.
    settings.skeleton.switchToDefaults(true);
    QVERIFY(VyTestEnvironment::writeFile(configPath(), "[View]\nWidth=7\n"));
    settings.skeleton.load();
    // The variable goes on showing the default; the 7 just loaded is held back until the switch
    // below.
    QCOMPARE(settings.width, 4);
    settings.skeleton.switchToDefaults(false);
    QCOMPARE(settings.width, 7);
}

void tst_VyConfigSkeleton::itemTemplatesAreTheLibrarysOwn_data()
{
    // A type_info object cannot be copied into a test column, so its address travels as a plain
    // number.
    QTest::addColumn<quintptr>("typeInfo");
    QTest::newRow("bool") << quintptr(&typeid(VyConfigSkeletonGenericItem<bool>));
    QTest::newRow("int") << quintptr(&typeid(VyConfigSkeletonGenericItem<int>));
    QTest::newRow("bounded int") << quintptr(&typeid(VyConfigSkeletonBoundedItem<int>));
    QTest::newRow("uint") << quintptr(&typeid(VyConfigSkeletonGenericItem<uint>));
    QTest::newRow("bounded uint") << quintptr(&typeid(VyConfigSkeletonBoundedItem<uint>));
    QTest::newRow("double") << quintptr(&typeid(VyConfigSkeletonGenericItem<double>));
    QTest::newRow("bounded double") << quintptr(&typeid(VyConfigSkeletonBoundedItem<double>));
    QTest::newRow("string") << quintptr(&typeid(VyConfigSkeletonGenericItem<QString>));
    QTest::newRow("string list") << quintptr(&typeid(VyConfigSkeletonGenericItem<QStringList>));
    QTest::newRow("date time") << quintptr(&typeid(VyConfigSkeletonGenericItem<QDateTime>));
    QTest::newRow("color") << quintptr(&typeid(VyConfigSkeletonGenericItem<QColor>));
    QTest::newRow("font") << quintptr(&typeid(VyConfigSkeletonGenericItem<QFont>));
}

void tst_VyConfigSkeleton::itemTemplatesAreTheLibrarysOwn()
{
    // A program that instantiated an item template itself would hold its own copy of the
    // code, which a fixed library does not reach, and a type information of its own.
    QFETCH(quintptr, typeInfo);
    const QString library = objectHolding(&typeid(VyConfigSkeletonItem));
    // Guards the comparison below: if the base class's own type information lay in the test
    // program, both names could match and the test would pass without proving anything.
    QVERIFY2(library.contains(QLatin1String("VyPlatform")), qPrintable(library));
    // The address is turned back into a pointer, and the object that holds it must be the one that
    // holds the base class.
    QCOMPARE(objectHolding(reinterpret_cast<const void *>(typeInfo)), library);
}

// A GUI application object is needed here, because Settings uses QFont.
QTEST_MAIN(tst_VyConfigSkeleton)
#include "tst_vyconfigskeleton.moc"
