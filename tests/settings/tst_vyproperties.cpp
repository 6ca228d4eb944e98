// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The properties of the public classes, through the meta-object system only: what a
// designer form, a property browser or a scripting binding sees.

#include <vycmodule.h>
#include <vycodecaction.h>
#include <vycolorschememanager.h>
#include <vycommandbar.h>
#include <vyconfigdialog.h>
#include <vyconfigviewstatesaver.h>
#include <vypagedialog.h>
#include <vypagewidgetitem.h>
#include <vyrecentfilesaction.h>
#include <vyselectaction.h>
#include <vyshortcutseditor.h>
#include <vytipdialog.h>
#include <vytogglefullscreenaction.h>

#include <QMetaProperty>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
// An object to look at and the value to write into its property.
struct Subject
{
    // Owned by the owner widget passed to the maker, not by this struct.
    QObject *object;
    // Must differ from the value the property starts with, or the test stops before writing.
    QVariant value;
};

// Builds the subject with \a owner as parent of everything it makes.
using MakeSubject = std::function<Subject(QWidget *owner)>;

// Each call paints a new pixmap and so yields an icon with a cache key of its own, while copies of
// that icon share the key.
QIcon colouredIcon(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Compares what a property gives back with what was written: object pointers by address,
// icons by their cache key (QIcon has no equality), the rest as variants.
bool sameValue(const QVariant &read, const QVariant &written)
{
    // The type of the written value picks the comparison, so a property that returns something
    // else fails here.
    if (written.userType() == QMetaType::QIcon) {
        return read.value<QIcon>().cacheKey() == written.value<QIcon>().cacheKey();
    }
    // Pointers to classes derived from QObject convert to QObject*, which lets one comparison
    // serve pages and windows alike.
    if (written.canConvert<QObject *>()) {
        return read.value<QObject *>() == written.value<QObject *>();
    }
    // Enum values, strings, numbers and booleans end up here.
    return read == written;
}

// The page widget and its item both become children of the owner, which deletes them if they still
// belong to it at the end.
VyPageWidgetItem *pageItem(QWidget *owner, const QString &name)
{
    auto *item = new VyPageWidgetItem(new QWidget(owner), name);
    item->setParent(owner);
    return item;
}
} // namespace

// Needed to use the two types as table columns; like all such declarations they stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(MakeSubject)
Q_DECLARE_METATYPE(const QMetaObject *)

class tst_VyProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void propertyReadsWritesAndNotifies_data();
    void propertyReadsWritesAndNotifies();
    void ownPropertiesAreExactlyThese_data();
    void ownPropertiesAreExactlyThese();
};

void tst_VyProperties::propertyReadsWritesAndNotifies_data()
{
    // The table stores a function rather than an object, so widgets are built inside the test, one
    // set per row, and none exist while the table is being filled.
    QTest::addColumn<MakeSubject>("make");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("notify"); // signature of the NOTIFY signal, empty for none

    QTest::newRow("VyPageDialog faceType") << MakeSubject([](QWidget *owner) {
        return Subject { new VyPageDialog(owner), QVariant::fromValue(VyPageDialog::Plain) };
    }) << QByteArray("faceType") << QByteArray();
    // Two pages are needed: the second is written, so it must not be the current one beforehand.
    // The signal carries two pages, but the test counts emissions and leaves the arguments
    // unchecked.
    QTest::newRow("VyPageDialog currentPage") << MakeSubject([](QWidget *owner) {
        auto *dialog = new VyPageDialog(owner);
        dialog->addPage(pageItem(owner, QStringLiteral("First")));
        VyPageWidgetItem *second = dialog->addPage(pageItem(owner, QStringLiteral("Second")));
        return Subject { dialog, QVariant::fromValue(second) };
    }) << QByteArray("currentPage") << QByteArray("currentPageChanged(VyPageWidgetItem*,VyPageWidgetItem*)");
    // Name, header and icon share the signal changed(), and one write to any of them must emit it
    // once.
    QTest::newRow("VyPageWidgetItem name") << MakeSubject([](QWidget *owner) {
        return Subject { pageItem(owner, QStringLiteral("General")), QStringLiteral("Fonts") };
    }) << QByteArray("name") << QByteArray("changed()");
    QTest::newRow("VyPageWidgetItem header") << MakeSubject([](QWidget *owner) {
        return Subject { pageItem(owner, QStringLiteral("General")), QStringLiteral("General settings") };
    }) << QByteArray("header") << QByteArray("changed()");
    // The icon is made once and kept in the variant, so the key read back can equal the written
    // one.
    QTest::newRow("VyPageWidgetItem icon") << MakeSubject([](QWidget *owner) {
        return Subject { pageItem(owner, QStringLiteral("General")), QVariant::fromValue(colouredIcon(Qt::red)) };
    }) << QByteArray("icon") << QByteArray("changed()");
    QTest::newRow("VyCModule quickHelp") << MakeSubject([](QWidget *owner) {
        return Subject { new VyCModule(owner), QStringLiteral("Pick a font.") };
    }) << QByteArray("quickHelp") << QByteArray("quickHelpChanged()");
    // The message and its switch below share one signal that carries both values, so writing
    // either must emit it once.
    QTest::newRow("VyCModule rootOnlyMessage") << MakeSubject([](QWidget *owner) {
        return Subject { new VyCModule(owner), QStringLiteral("Only the administrator may change this.") };
    }) << QByteArray("rootOnlyMessage") << QByteArray("rootOnlyMessageChanged(bool,QString)");
    QTest::newRow("VyCModule useRootOnlyMessage") << MakeSubject([](QWidget *owner) {
        return Subject { new VyCModule(owner), true };
    }) << QByteArray("useRootOnlyMessage") << QByteArray("rootOnlyMessageChanged(bool,QString)");
    QTest::newRow("VyCModule defaultsIndicatorsVisible") << MakeSubject([](QWidget *owner) {
        return Subject { new VyCModule(owner), true };
    }) << QByteArray("defaultsIndicatorsVisible") << QByteArray("defaultsIndicatorsVisibleChanged(bool)");
    // A null skeleton is enough here, as the row looks at the search property and no settings.
    QTest::newRow("VyConfigDialog searchEnabled") << MakeSubject([](QWidget *owner) {
        return Subject { new VyConfigDialog(owner, QStringLiteral("properties"), nullptr), true };
    }) << QByteArray("searchEnabled") << QByteArray();
    // The items come first because the value 1 is an index and needs a second entry, "Large", to
    // point to.
    QTest::newRow("VySelectAction currentItem") << MakeSubject([](QWidget *owner) {
        auto *select = new VySelectAction(owner);
        select->setItems({ QStringLiteral("Small"), QStringLiteral("Large") });
        return Subject { select, 1 };
    }) << QByteArray("currentItem") << QByteArray();
    QTest::newRow("VyShortcutsEditor searchMode") << MakeSubject([](QWidget *owner) {
        return Subject { new VyShortcutsEditor(owner), QVariant::fromValue(VyShortcutsEditor::SearchByKey) };
    }) << QByteArray("searchMode") << QByteArray("searchModeChanged(VyShortcutsEditor::SearchMode)");
    // The window written is a plain child widget of the owner, so it is deleted together with the
    // action.
    QTest::newRow("VyToggleFullScreenAction window") << MakeSubject([](QWidget *owner) {
        return Subject { new VyToggleFullScreenAction(owner), QVariant::fromValue(new QWidget(owner)) };
    }) << QByteArray("window") << QByteArray();
}

void tst_VyProperties::propertyReadsWritesAndNotifies()
{
    QFETCH(MakeSubject, make);
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, notify);

    // Everything the maker builds hangs below this widget and goes when the function ends, also
    // when a check returns early.
    QWidget owner;
    const Subject subject = make(&owner);
    const QMetaObject *meta = subject.object->metaObject();
    // The lookup covers inherited properties too and gives -1 for an unknown name.
    const int index = meta->indexOfProperty(property.constData());
    QVERIFY2(index >= 0, property.constData());
    const QMetaProperty metaProperty = meta->property(index);
    QVERIFY(metaProperty.isReadable());
    QVERIFY(metaProperty.isWritable());
    // If the property already held the value, reading it back would prove nothing and a correct
    // setter might emit no signal.
    QVERIFY(!sameValue(metaProperty.read(subject.object), subject.value));

    // Works both ways: a row with an empty signature fails when the property does have a signal.
    QCOMPARE(metaProperty.hasNotifySignal(), !notify.isEmpty());
    std::unique_ptr<QSignalSpy> spy;
    if (!notify.isEmpty()) {
        QCOMPARE(metaProperty.notifySignal().methodSignature(), notify);
        // Attached after the maker has finished, so signals from adding pages or items are not
        // counted, and before the write, so that one is.
        spy = std::make_unique<QSignalSpy>(subject.object, metaProperty.notifySignal());
        QVERIFY(spy->isValid());
    }

    // write() returns false when the value cannot be converted to the property's type.
    QVERIFY(metaProperty.write(subject.object, subject.value));
    QVERIFY(sameValue(metaProperty.read(subject.object), subject.value));
    if (spy) {
        // Exactly one: a setter that emits twice fails just like a silent one.
        QCOMPARE(spy->count(), 1);
    }
}

void tst_VyProperties::ownPropertiesAreExactlyThese_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    // Names are listed in the order in which the class declares its properties.
    QTest::addColumn<QStringList>("properties");

    const QStringList none;
    QTest::newRow("VyCModule") << &VyCModule::staticMetaObject
                               << QStringList { QStringLiteral("quickHelp"), QStringLiteral("rootOnlyMessage"),
                                                QStringLiteral("useRootOnlyMessage"),
                                                QStringLiteral("defaultsIndicatorsVisible") };
    QTest::newRow("VyPageDialog") << &VyPageDialog::staticMetaObject
                                  << QStringList { QStringLiteral("faceType"), QStringLiteral("currentPage") };
    // Properties from base classes do not belong in these lists, because the test skips them.
    QTest::newRow("VyConfigDialog") << &VyConfigDialog::staticMetaObject
                                    << QStringList { QStringLiteral("searchEnabled") };
    QTest::newRow("VyPageWidgetItem") << &VyPageWidgetItem::staticMetaObject
                                      << QStringList { QStringLiteral("name"), QStringLiteral("header"),
                                                       QStringLiteral("icon") };
    QTest::newRow("VyToggleFullScreenAction")
        << &VyToggleFullScreenAction::staticMetaObject << QStringList { QStringLiteral("window") };
    QTest::newRow("VyRecentFilesAction") << &VyRecentFilesAction::staticMetaObject
                                         << QStringList { QStringLiteral("maxItems") };
    QTest::newRow("VyCodecAction") << &VyCodecAction::staticMetaObject
                                   << QStringList { QStringLiteral("codecName"), QStringLiteral("codecMib") };
    // An empty list is a check as well: a property added to this class makes the row fail.
    QTest::newRow("VyColorSchemeManager") << &VyColorSchemeManager::staticMetaObject << none;
    QTest::newRow("VyCommandBar") << &VyCommandBar::staticMetaObject << none;
    QTest::newRow("VyTipDialog") << &VyTipDialog::staticMetaObject << none;
    // The "modified" property is covered by name here and has no row in the read and write table.
    QTest::newRow("VyShortcutsEditor") << &VyShortcutsEditor::staticMetaObject
                                       << QStringList { QStringLiteral("searchMode"), QStringLiteral("modified") };
    QTest::newRow("VyConfigViewStateSaver") << &VyConfigViewStateSaver::staticMetaObject << none;
}

void tst_VyProperties::ownPropertiesAreExactlyThese()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, properties);

    QStringList own;
    // propertyOffset() is the number of inherited properties. With 5 inherited and 2 own ones the
    // loop visits indexes 5 and 6.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        own.append(QString::fromLatin1(meta->property(i).name()));
    }
    // The lists are compared with their order, so adding, removing, renaming or moving a property
    // needs the same change in the table.
    QCOMPARE(own, properties);
}

// Creates a QApplication, which the widgets built by the makers require.
QTEST_MAIN(tst_VyProperties)
#include "tst_vyproperties.moc"
