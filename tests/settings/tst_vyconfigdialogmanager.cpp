// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "dialogtestsettings.h"

#include <vycolorscheme.h>
#include <vyconfig.h>
#include <vyconfigdialogmanager.h>
#include <vyconfiggroup.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// A combo box whose value is a property of its own rather than its current text or index.
class ColorNameCombo : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString colorName READ colorName WRITE setColorName USER true)
public:
    using QComboBox::QComboBox;
    // The value lives in a member of its own, so reading or writing this property leaves the
    // current index alone. The data row for this class relies on that: after "teal" is written,
    // the index is still 0.
    QString colorName() const { return m_colorName; }
    void setColorName(const QString &name) { m_colorName = name; }

private:
    // A fresh widget must already return something other than an item text, so that a read through
    // the current text ("Red") or the index (0) cannot pass for a read of this property.
    QString m_colorName = QStringLiteral("none");
};

// Q_OBJECT gives the class a name of its own in the meta-object, and the lookup tables are keyed
// by that name. The USER property is still the "text" inherited from QLineEdit.
class UrlLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// Two steps below QLineEdit. Its direct base is UrlLineEdit, which has no entry in the signal
// table, so a lookup that goes up only one level finds nothing. The inherited USER property still
// lets its value be read and written.
class SecureUrlLineEdit : public UrlLineEdit
{
    Q_OBJECT
public:
    using UrlLineEdit::UrlLineEdit;
};

namespace
{
// Name of the dynamic property in which the tests read the manager's marking: true for a marked
// widget, false for an unmarked one.
const char s_highlight[] = "_vyra_highlight_neutral";

/** Records every message written while it lives, in place of the test's own output. */
struct MessageLog
{
    // The handler and the recorded lines are static, so only one instance may live at a time. A
    // nested second one would store record() itself as the handler to go back to.
    MessageLog() { s_previous = qInstallMessageHandler(&record); }
    ~MessageLog()
    {
        // The previous handler comes back first, then the lines are dropped, so a later instance
        // starts with an empty list.
        qInstallMessageHandler(s_previous);
        s_lines.clear();
    }
    // Static because Qt takes a plain function pointer as its message handler. Type and context
    // are dropped, so a debug line counts just as much as a warning.
    static void record(QtMsgType, const QMessageLogContext &, const QString &text) { s_lines << text; }

    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// Creates the buttons as direct children, labelled "0", "1" and so on, with none checked. Creation
// order matters: findChildren() returns them in that order, and the position of the checked button
// is the value of the setting, with -1 for none.
QGroupBox *addRadioGroupBox(QWidget *parent, const QString &name, int buttons)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(name);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < buttons; ++i) {
        layout->addWidget(new QRadioButton(QString::number(i), box));
    }
    return box;
}

QSpinBox *addSpinBox(QWidget *parent, const QString &name)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    return spin;
}

// Returns the pointer it was given, so a call can wrap a new expression. Filling an empty combo
// box selects item 0, so the box starts at "Red", and an editable one takes that text into its
// line edit.
QComboBox *addColorCombo(QComboBox *combo, bool editable)
{
    combo->addItems({ QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue") });
    combo->setEditable(editable);
    return combo;
}

// Turns the text in a data row into a widget owned by the parent. Text that matches no branch
// gives a plain QWidget; the "plain widget" row depends on this, but a misspelt kind ends up there
// too, without a message.
QWidget *createWidget(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("check box")) {
        return new QCheckBox(parent);
    }
    if (kind == QLatin1String("spin box")) {
        return new QSpinBox(parent);
    }
    if (kind == QLatin1String("line edit")) {
        return new QLineEdit(parent);
    }
    if (kind == QLatin1String("combo box")) {
        return addColorCombo(new QComboBox(parent), false);
    }
    if (kind == QLatin1String("editable combo box")) {
        return addColorCombo(new QComboBox(parent), true);
    }
    if (kind == QLatin1String("combo box with USER property")) {
        return addColorCombo(new ColorNameCombo(parent), false);
    }
    if (kind == QLatin1String("font combo box")) {
        return new QFontComboBox(parent);
    }
    if (kind == QLatin1String("line edit subclass")) {
        return new UrlLineEdit(parent);
    }
    if (kind == QLatin1String("line edit sub-subclass")) {
        return new SecureUrlLineEdit(parent);
    }
    if (kind == QLatin1String("line edit with vycfg_property")) {
        auto *edit = new QLineEdit(parent);
        // The value has to be a QByteArray. With a value such as a QPoint the manager warns and
        // returns an empty name, as misuseIsReportedWithExactWarnings() checks.
        edit->setProperty("vycfg_property", QByteArrayLiteral("placeholderText"));
        return edit;
    }
    if (kind == QLatin1String("line edit with vycfg_propertyNotify")) {
        auto *edit = new QLineEdit(parent);
        // The leading 2 is the code that Qt's SIGNAL() macro puts before a signature, and the
        // entries in the signal table have the same form.
        edit->setProperty("vycfg_propertyNotify", QByteArrayLiteral("2editingFinished()"));
        return edit;
    }
    if (kind == QLatin1String("radio group box")) {
        // The only kind with a bound name. A manager whose skeleton has a Mode setting picks the
        // box up while it is being constructed.
        return addRadioGroupBox(parent, QStringLiteral("vycfg_Mode"), 3);
    }
    return new QWidget(parent);
}
} // namespace

class tst_VyConfigDialogManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to stay first. Qt Test runs the slots in the order of declaration, and this one compares
    // the whole shared property table, to which getUserProperty() adds entries in later tests.
    void initMapsFillsOnlyEmptyTablesAndKeepsCallerChanges();
    void userPropertyIsCachedByExactClass();
    void changeSignalComesFromOverrideClassOrDirectBase_data();
    void changeSignalComesFromOverrideClassOrDirectBase();
    void propertyReadsAndWritesEachWidgetKind_data();
    void propertyReadsAndWritesEachWidgetKind();
    void misuseIsReportedWithExactWarnings();
    void spinBoxEditedByKeysIsSavedToDisk();
    void updateWidgetsSignalsOnlyAfterEventLoopAndOnlyOnChange();
    void updateWidgetsDefaultShowsDefaultsWithoutWritingSkeleton();
    void immutableSettingDisablesWidgetAndBuddyLabel();
    void radioGroupBoxNeedsDirectAutoExclusiveButtons();
    void onlyCheckedButtonOfNonDefaultRadioGroupIsHighlighted();
    void groupBoxesAreSearchedOtherBoundWidgetsAreNot();
    void prefixedWidgetWithoutSettingStillHasChildrenBound();
    void editableComboTypingSignalsWithoutRefreshingHighlight();
    void highlightFollowsEditsAndIndicatorSwitch();
    void styledIndicatorsDrawTheMarkWithoutAStyleSheet();
    void managerWithoutWidgetsIsDefaultAndUnchanged();
    void secondParseConnectsEditsTwice();
    void destroyedBoundWidgetsAreForgotten();
    void destroyedSkeletonCountsAsGoneSettings();

private:
    // Built with the test object, after QTEST_MAIN has created the application, and kept until the
    // last test function is done.
    VyTestEnvironment m_environment;
};

void tst_VyConfigDialogManager::initMapsFillsOnlyEmptyTablesAndKeepsCallerChanges()
{
    // The second call runs on filled tables and must leave them as they are; the exact comparison
    // and the size below would show extra entries.
    VyConfigDialogManager::initMaps();
    VyConfigDialogManager::initMaps();
    QHash<QString, QByteArray> *properties = VyConfigDialogManager::propertyMap();
    QHash<QString, QByteArray> *signalTable = VyConfigDialogManager::changedMap();
    const QHash<QString, QByteArray> expectedProperties { { QStringLiteral("VyButtonGroup"), "current" },
                                                          { QStringLiteral("VyColorButton"), "color" },
                                                          { QStringLiteral("VyColorCombo"), "color" },
                                                          { QStringLiteral("QFontComboBox"), "currentFont" },
                                                          { QStringLiteral("VyKeySequenceWidget"), "keySequence" } };
    QCOMPARE(*properties, expectedProperties);
    QCOMPARE(signalTable->size(), 35);
    QCOMPARE(signalTable->value(QStringLiteral("QCheckBox")), QByteArray("2stateChanged(int)"));
    QCOMPARE(signalTable->value(QStringLiteral("QTextBrowser")), QByteArray("2sourceChanged(QString)"));
    QCOMPARE(signalTable->value(QStringLiteral("VyColorCombo")), QByteArray("2activated(QColor)"));
    QCOMPARE(signalTable->value(QStringLiteral("VyButtonGroup")), QByteArray("2changed(int)"));

    // Replaces an existing entry, so the size stays 35. The changed value must survive the next
    // initMaps(), which may fill a table only while it is empty.
    signalTable->insert(QStringLiteral("QSpinBox"), "2editingFinished()");
    VyConfigDialogManager::initMaps();
    QCOMPARE(signalTable->value(QStringLiteral("QSpinBox")), QByteArray("2editingFinished()"));
    QCOMPARE(signalTable->size(), 35);
    // The table is shared by the whole process, so the original entry has to be put back. The
    // "class in table" row of a later test expects valueChanged(int) for a spin box.
    signalTable->insert(QStringLiteral("QSpinBox"), "2valueChanged(int)");
    QCOMPARE(VyConfigDialogManager::changedMap(), signalTable);
}

void tst_VyConfigDialogManager::userPropertyIsCachedByExactClass()
{
    QWidget container;
    // The cast picks the skeleton overload of the constructor, as a bare nullptr does not say
    // which one is meant. No settings are needed here, since the test only asks about classes.
    VyConfigDialogManager manager(&container, static_cast<VyCoreConfigSkeleton *>(nullptr));
    UrlLineEdit edit;
    QComboBox combo;
    // Precondition for the caching check below. It holds only while no earlier test has asked for
    // the property of a UrlLineEdit; the read and write test does so, and therefore comes later.
    QVERIFY(!VyConfigDialogManager::propertyMap()->contains(QStringLiteral("UrlLineEdit")));

    QCOMPARE(manager.getUserProperty(&edit), QByteArray("text"));
    QCOMPARE(VyConfigDialogManager::propertyMap()->value(QStringLiteral("UrlLineEdit")), QByteArray("text"));
    // A plain combo box is cached, but read through its current text or index.
    QCOMPARE(manager.getUserProperty(&combo), QByteArray());
    QCOMPARE(VyConfigDialogManager::propertyMap()->value(QStringLiteral("QComboBox")), QByteArray("currentText"));
    // The first call stored "currentText" for QComboBox, so this one meets a filled cache. The
    // answer must still be empty, or a plain combo box would change its way of being read after
    // the first use.
    QCOMPARE(manager.getUserProperty(&combo), QByteArray());
    // A class without a readable USER property is not cached.
    QWidget plain;
    QCOMPARE(manager.getUserProperty(&plain), QByteArray());
    QVERIFY(!VyConfigDialogManager::propertyMap()->contains(QStringLiteral("QWidget")));
}

// An empty byte array in the second column means that no signal is found. The kinds are the texts
// that createWidget() understands.
void tst_VyConfigDialogManager::changeSignalComesFromOverrideClassOrDirectBase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("class in table") << "spin box" << QByteArray("2valueChanged(int)");
    QTest::newRow("direct base in table") << "line edit subclass" << QByteArray("2textChanged(QString)");
    // Neither SecureUrlLineEdit nor its base UrlLineEdit is in the table. QLineEdit is, but two
    // levels up, so the result is empty, while the row above finds textChanged(QString) one level
    // up.
    QTest::newRow("grandparent not searched") << "line edit sub-subclass" << QByteArray();
    QTest::newRow("combo subclass through base") << "combo box with USER property" << QByteArray("2activated(int)");
    QTest::newRow("vycfg_propertyNotify wins")
        << "line edit with vycfg_propertyNotify" << QByteArray("2editingFinished()");
    QTest::newRow("unknown class") << "plain widget" << QByteArray();
}

void tst_VyConfigDialogManager::changeSignalComesFromOverrideClassOrDirectBase()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, signal);
    QWidget container;
    VyConfigDialogManager manager(&container, static_cast<VyCoreConfigSkeleton *>(nullptr));
    QWidget *widget = createWidget(kind, &container);
    QByteArray found = manager.getCustomPropertyChangedSignal(widget);
    // The override on the widget is asked first and the class table only if that gives nothing.
    // The "vycfg_propertyNotify wins" row rests on this order, as QLineEdit also has a signal of
    // its own in the table.
    if (found.isEmpty()) {
        found = manager.getUserPropertyChangedSignal(widget);
    }
    QCOMPARE(found, signal);
}

// Each row gives the value before any write, the value written and the value read afterwards. The
// last two differ where the widget cannot take what it is given, as with a radio button index past
// the end.
void tst_VyConfigDialogManager::propertyReadsAndWritesEachWidgetKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("readBack");
    QTest::addColumn<int>("comboIndex"); // the combo box's index after the write; -2 for other widgets

    QTest::newRow("check box") << "check box" << QVariant(false) << QVariant(true) << QVariant(true) << -2;
    // The value 42 fits because this spin box has no bound name and so keeps Qt's default range of
    // 0 to 99.
    QTest::newRow("spin box") << "spin box" << QVariant(0) << QVariant(42) << QVariant(42) << -2;
    QTest::newRow("line edit") << "line edit" << QVariant(QString()) << QVariant(QStringLiteral("hello"))
                               << QVariant(QStringLiteral("hello")) << -2;
    // A combo box that cannot be edited is read and written as an index: it starts at 0 and 2
    // selects "Blue".
    QTest::newRow("combo box by index") << "combo box" << QVariant(0) << QVariant(2) << QVariant(2) << 2;
    QTest::newRow("editable combo, matching item")
        << "editable combo box" << QVariant(QStringLiteral("Red")) << QVariant(QStringLiteral("Blue"))
        << QVariant(QStringLiteral("Blue")) << 2;
    // Text that is not among the items goes into the line edit only, so "Purple" reads back while
    // the index stays at 0, still pointing at "Red".
    QTest::newRow("editable combo, no matching item")
        << "editable combo box" << QVariant(QStringLiteral("Red")) << QVariant(QStringLiteral("Purple"))
        << QVariant(QStringLiteral("Purple")) << 0;
    // Items are matched with their case. "blue" is not "Blue", so it is kept as free text and the
    // index does not move to 2.
    QTest::newRow("editable combo, item matching only without case")
        << "editable combo box" << QVariant(QStringLiteral("Red")) << QVariant(QStringLiteral("blue"))
        << QVariant(QStringLiteral("blue")) << 0;
    QTest::newRow("combo subclass with own USER property")
        << "combo box with USER property" << QVariant(QStringLiteral("none")) << QVariant(QStringLiteral("teal"))
        << QVariant(QStringLiteral("teal")) << 0;
    // "Monospace" is an alias: the combo box shows the family it stands for, and the font
    // written reads back whole, with its size and weight.
    const QFont monospace(QStringLiteral("Monospace"), 10, QFont::Bold);
    // The expected index is worked out at run time, because both the list of fonts and the family
    // that stands behind the alias depend on the machine.
    QTest::newRow("font combo box, family alias")
        << "font combo box" << QVariant::fromValue(QFontComboBox().currentFont()) << QVariant::fromValue(monospace)
        << QVariant::fromValue(monospace) << QFontComboBox().findText(QFontInfo(monospace).family());
    QTest::newRow("line edit subclass") << "line edit subclass" << QVariant(QString())
                                        << QVariant(QStringLiteral("http://a")) << QVariant(QStringLiteral("http://a"))
                                        << -2;
    QTest::newRow("line edit sub-subclass")
        << "line edit sub-subclass" << QVariant(QString()) << QVariant(QStringLiteral("https://b"))
        << QVariant(QStringLiteral("https://b")) << -2;
    QTest::newRow("vycfg_property wins over USER property")
        << "line edit with vycfg_property" << QVariant(QString()) << QVariant(QStringLiteral("hint"))
        << QVariant(QStringLiteral("hint")) << -2;
    QTest::newRow("radio group box") << "radio group box" << QVariant(-1) << QVariant(1) << QVariant(1) << -2;
    QTest::newRow("radio group box, index -1")
        << "radio group box" << QVariant(-1) << QVariant(-1) << QVariant(-1) << -2;
    // Three buttons give the valid indexes 0 to 2. Writing 3 checks none of them, so the box reads
    // back -1.
    QTest::newRow("radio group box, index past the end")
        << "radio group box" << QVariant(-1) << QVariant(3) << QVariant(-1) << -2;
}

void tst_VyConfigDialogManager::propertyReadsAndWritesEachWidgetKind()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, written);
    QFETCH(QVariant, readBack);
    QFETCH(int, comboIndex);

    // Mode=-1 makes the radio group box start without a checked button, which gives its initial
    // value of -1. The other kinds carry no object name, so the manager does not bind them and
    // only converts their values.
    DialogTestSettings settings("[General]\nMode=-1\n");
    QWidget container;
    QWidget *widget = createWidget(kind, &container);
    VyConfigDialogManager manager(&container, settings.skeleton.get());

    QCOMPARE(manager.property(widget), initial);
    manager.setProperty(widget, written);
    QCOMPARE(manager.property(widget), readBack);
    if (comboIndex != -2) {
        QCOMPARE(qobject_cast<QComboBox *>(widget)->currentIndex(), comboIndex);
    }
    // Writing "hint" must reach the placeholder only. Had the USER property been written as well,
    // the text would no longer be empty.
    if (kind == QLatin1String("line edit with vycfg_property")) {
        QCOMPARE(qobject_cast<QLineEdit *>(widget)->text(), QString());
    }
}

// ignoreMessage() is also an expectation here: it has to be registered before the call that warns,
// covers one occurrence, and fails the test if the message never comes.
void tst_VyConfigDialogManager::misuseIsReportedWithExactWarnings()
{
    DialogTestSettings settings;
    QWidget container;
    VyConfigDialogManager manager(&container, settings.skeleton.get());

    QSpinBox spin;
    spin.setProperty("vycfg_property", QPoint(1, 2));
    QTest::ignoreMessage(QtWarningMsg, "vycfg_property on QSpinBox is not of type ByteArray");
    QCOMPARE(manager.getCustomProperty(&spin), QByteArray());
    spin.setProperty("vycfg_propertyNotify", QPoint(1, 2));
    QTest::ignoreMessage(QtWarningMsg, "vycfg_propertyNotify on QSpinBox is not of type ByteArray");
    QCOMPARE(manager.getCustomPropertyChangedSignal(&spin), QByteArray());

    // No widget at all: nothing to read or write.
    QCOMPARE(manager.property(static_cast<QWidget *>(nullptr)), QVariant());
    manager.setProperty(static_cast<QWidget *>(nullptr), 3);
    QCOMPARE(manager.getUserProperty(nullptr), QByteArray());
    QCOMPARE(manager.getUserPropertyChangedSignal(nullptr), QByteArray());

    QWidget plain;
    QTest::ignoreMessage(QtWarningMsg, "QWidget widget not handled!");
    QCOMPARE(manager.property(&plain), QVariant());
    QTest::ignoreMessage(QtWarningMsg, "QWidget widget not handled!");
    manager.setProperty(&plain, 3);

    QWidget page;
    auto *unknown = new QWidget(&page);
    unknown->setObjectName(QStringLiteral("vycfg_Width"));
    // The name matches a setting, so the plain widget is bound although no value can be read from
    // it or written to it. Adding the page gives this warning three times for access to the value,
    // and then one about watching for changes.
    QTest::ignoreMessage(QtWarningMsg, "QWidget widget not handled!");
    QTest::ignoreMessage(QtWarningMsg, "QWidget widget not handled!");
    QTest::ignoreMessage(QtWarningMsg, "QWidget widget not handled!");
    QTest::ignoreMessage(QtWarningMsg, "Don't know how to monitor widget QWidget for changes!");
    manager.addWidget(&page);

    QWidget other;
    addSpinBox(&other, QStringLiteral("vycfg_Height"));
    QTest::ignoreMessage(QtWarningMsg,
                         "A widget named \"vycfg_Height\" was found but there is no setting named \"Height\"");
    manager.addWidget(&other);

    QWidget gone;
    addSpinBox(&gone, QStringLiteral("vycfg_Mode"));
    VyConfigDialogManager goneManager(&gone, settings.skeleton.get());
    // The setting is removed after the manager has bound the spin box. In the other order the
    // manager would report a widget without a setting. Each of the four calls below then looks for
    // the missing setting and warns once.
    QVERIFY(settings.skeleton->removeItem(QStringLiteral("Mode")));
    QTest::ignoreMessage(QtWarningMsg, "The setting \"Mode\" has disappeared!");
    QVERIFY(!goneManager.hasChanged());
    QTest::ignoreMessage(QtWarningMsg, "The setting \"Mode\" has disappeared!");
    QVERIFY(goneManager.isDefault());
    QTest::ignoreMessage(QtWarningMsg, "The setting \"Mode\" has disappeared!");
    goneManager.updateWidgets();
    QTest::ignoreMessage(QtWarningMsg, "The setting \"Mode\" has disappeared!");
    goneManager.updateSettings();
}

// Follows one edit from key press to file: the widget goes from 4 through 5 to 6, the settings
// object stays at 4 until updateSettings(), and only then is the file written.
void tst_VyConfigDialogManager::spinBoxEditedByKeysIsSavedToDisk()
{
    DialogTestSettings settings("[General]\nWidth=4\n");
    QWidget container;
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    // The limits 1 and 10 come from the setting and replace the spin box's own default range of 0
    // to 99.
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 10);
    QCOMPARE(spin->value(), 4);
    QCOMPARE(spin->toolTip(), QStringLiteral("Width of the frame"));
    QVERIFY(!manager.hasChanged());

    QSignalSpy modified(&manager, &VyConfigDialogManager::widgetModified);
    QSignalSpy saved(settings.skeleton.get(), &VyCoreConfigSkeleton::configChanged);
    // settingsChanged is overloaded, and the empty qOverload selects the form without arguments.
    QSignalSpy settingsChanged(&manager, qOverload<>(&VyConfigDialogManager::settingsChanged));
    container.show();
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), 5);
    QCOMPARE(modified.count(), 1);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(modified.count(), 2);
    QVERIFY(manager.hasChanged());
    QCOMPARE(settings.width, 4);

    manager.updateSettings();
    QCOMPARE(settings.width, 6);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(settingsChanged.count(), 1);
    QVERIFY(!manager.hasChanged());
    // Read through a new config object opened on the path, not through the skeleton. The fallback
    // of 0 would show a missing entry.
    VyConfig fresh(settings.path, VyConfig::SimpleConfig);
    QCOMPARE(fresh.group(QStringLiteral("General")).readEntry("Width", 0), 6);

    // Widget and setting both hold 6 now, so a second save must announce nothing and both counts
    // stay at 1.
    manager.updateSettings();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(settingsChanged.count(), 1);
}

void tst_VyConfigDialogManager::updateWidgetsSignalsOnlyAfterEventLoopAndOnlyOnChange()
{
    DialogTestSettings settings("[General]\nWidth=4\n");
    QWidget container;
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    QSignalSpy modified(&manager, &VyConfigDialogManager::widgetModified);

    manager.updateWidgets();
    QCoreApplication::processEvents();
    QCOMPARE(modified.count(), 0);

    settings.width = 7;
    // The spin box shows 7 at once, but the signal is still missing right after the call.
    // QTRY_COMPARE then runs the event loop until the one signal arrives.
    manager.updateWidgets();
    QCOMPARE(spin->value(), 7);
    QCOMPARE(modified.count(), 0);
    QTRY_COMPARE(modified.count(), 1);
}

void tst_VyConfigDialogManager::updateWidgetsDefaultShowsDefaultsWithoutWritingSkeleton()
{
    DialogTestSettings settings("[General]\nWidth=4\nTitle=Notes\n");
    QWidget container;
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    auto *edit = new QLineEdit(&container);
    edit->setObjectName(QStringLiteral("vycfg_Title"));
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    QVERIFY(!manager.isDefault());

    // The widgets go to the defaults, 2 and "Untitled", while the settings keep 4 and "Notes".
    // That is why isDefault() and hasChanged() are both true afterwards: the first compares the
    // widgets with the defaults, the second with the current settings.
    manager.updateWidgetsDefault();
    QCOMPARE(spin->value(), 2);
    QCOMPARE(edit->text(), QStringLiteral("Untitled"));
    QCOMPARE(settings.width, 4);
    QCOMPARE(settings.title, QStringLiteral("Notes"));
    QVERIFY(manager.isDefault());
    QVERIFY(manager.hasChanged());
}

void tst_VyConfigDialogManager::immutableSettingDisablesWidgetAndBuddyLabel()
{
    // The [$i] mark makes Width immutable, while Title stays free. The second label and line edit
    // show that only the widget of the locked setting and the label tied to it by setBuddy() are
    // disabled.
    DialogTestSettings settings("[General]\nWidth[$i]=3\n");
    QWidget container;
    auto *label = new QLabel(QStringLiteral("&Width:"), &container);
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    label->setBuddy(spin);
    auto *otherLabel = new QLabel(QStringLiteral("&Title:"), &container);
    auto *edit = new QLineEdit(&container);
    edit->setObjectName(QStringLiteral("vycfg_Title"));
    otherLabel->setBuddy(edit);
    VyConfigDialogManager manager(&container, settings.skeleton.get());

    manager.updateWidgets();
    QCOMPARE(spin->value(), 3);
    QVERIFY(!spin->isEnabled());
    QVERIFY(!label->isEnabled());
    QVERIFY(edit->isEnabled());
    QVERIFY(otherLabel->isEnabled());
}

void tst_VyConfigDialogManager::radioGroupBoxNeedsDirectAutoExclusiveButtons()
{
    DialogTestSettings settings("[General]\nMode=2\n");
    QWidget container;
    QGroupBox *direct = addRadioGroupBox(&container, QStringLiteral("vycfg_Mode"), 3);
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    const auto buttons = direct->findChildren<QRadioButton *>();
    QVERIFY(buttons.at(2)->isChecked());
    QCOMPARE(manager.property(direct), QVariant(2));

    // One button inside an intermediate widget: the box is read as a plain group box.
    QWidget otherContainer;
    // Two buttons are direct children and a third sits one level deeper. This box must not count
    // as a radio group, so its property is the boolean of a group box and not an index.
    QGroupBox *nested = addRadioGroupBox(&otherContainer, QStringLiteral("vycfg_Mode"), 2);
    auto *inner = new QWidget(nested);
    new QRadioButton(QStringLiteral("deep"), inner);
    VyConfigDialogManager otherManager(&otherContainer, settings.skeleton.get());
    QCOMPARE(otherManager.property(nested).userType(), int(QMetaType::Bool));
}

void tst_VyConfigDialogManager::onlyCheckedButtonOfNonDefaultRadioGroupIsHighlighted()
{
    DialogTestSettings settings("[General]\nMode=1\n");
    QWidget container;
    QGroupBox *box = addRadioGroupBox(&container, QStringLiteral("vycfg_Mode"), 3);
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    manager.setDefaultsIndicatorsVisible(true);
    const auto buttons = box->findChildren<QRadioButton *>();
    QCOMPARE(buttons.at(0)->property(s_highlight), QVariant(false));
    QCOMPARE(buttons.at(1)->property(s_highlight), QVariant(true));
    QCOMPARE(buttons.at(2)->property(s_highlight), QVariant(false));

    QSignalSpy modified(&manager, &VyConfigDialogManager::widgetModified);
    container.show();
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    // One click turns one button on and another off, so the test asks only for at least one
    // signal. Button 0 is the default, so no button may stay marked afterwards.
    QVERIFY(modified.count() > 0);
    QVERIFY(manager.isDefault());
    for (const QRadioButton *button : buttons) {
        QCOMPARE(button->property(s_highlight), QVariant(false));
    }
}

void tst_VyConfigDialogManager::groupBoxesAreSearchedOtherBoundWidgetsAreNot()
{
    DialogTestSettings settings;
    QWidget container;
    auto *group = new QGroupBox(&container);
    group->setObjectName(QStringLiteral("vycfg_Enabled"));
    group->setCheckable(true);
    QSpinBox *inGroup = addSpinBox(group, QStringLiteral("vycfg_Width"));
    auto *frame = new QFrame(&container);
    frame->setObjectName(QStringLiteral("vycfg_Title"));
    // A QFrame has no USER property, so a property has to be named to give it a value that can be
    // bound to Title.
    frame->setProperty("vycfg_property", QByteArrayLiteral("windowTitle"));
    QSpinBox *inFrame = addSpinBox(frame, QStringLiteral("vycfg_Mode"));
    // The value 5 tells whether this spin box is bound. Mode defaults to 0, so a bound box would
    // either move to 0 or stay at 5 and count as not default. The last two checks cover both
    // outcomes.
    inFrame->setRange(5, 50);
    inFrame->setValue(5);

    VyConfigDialogManager manager(&container, settings.skeleton.get());
    QCOMPARE(inGroup->maximum(), 10);
    QCOMPARE(inGroup->value(), 2);
    QCOMPARE(group->isChecked(), true);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Untitled"));
    QCOMPARE(inFrame->value(), 5);
    QVERIFY(manager.isDefault());
}

void tst_VyConfigDialogManager::prefixedWidgetWithoutSettingStillHasChildrenBound()
{
    DialogTestSettings settings("[General]\nWidth=8\n");
    QWidget container;
    auto *orphan = new QFrame(&container);
    orphan->setObjectName(QStringLiteral("vycfg_Unknown"));
    QSpinBox *spin = addSpinBox(orphan, QStringLiteral("vycfg_Width"));
    QTest::ignoreMessage(QtWarningMsg,
                         "A widget named \"vycfg_Unknown\" was found but there is no setting named \"Unknown\"");
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    QCOMPARE(spin->value(), 8);
}

void tst_VyConfigDialogManager::editableComboTypingSignalsWithoutRefreshingHighlight()
{
    DialogTestSettings settings;
    QWidget container;
    QComboBox *combo = addColorCombo(new QComboBox(&container), true);
    combo->setObjectName(QStringLiteral("vycfg_Title"));
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    manager.setDefaultsIndicatorsVisible(true);
    QCOMPARE(combo->currentText(), QStringLiteral("Untitled"));
    QCOMPARE(combo->property(s_highlight), QVariant(false));

    QSignalSpy modified(&manager, &VyConfigDialogManager::widgetModified);
    container.show();
    // The keys go to the inner line edit, since it is the part that takes the text. Each key gives
    // one signal, and the typed text lands behind "Untitled".
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("ab"));
    QCOMPARE(combo->currentText(), QStringLiteral("Untitledab"));
    QCOMPARE(modified.count(), 2);
    // "Untitledab" is not the default, yet the marking stays false: typing in an editable combo
    // box signals a change without a new look at the highlight.
    QCOMPARE(combo->property(s_highlight), QVariant(false));
    QVERIFY(manager.hasChanged());
}

void tst_VyConfigDialogManager::highlightFollowsEditsAndIndicatorSwitch()
{
    DialogTestSettings settings("[General]\nWidth=3\n");
    QWidget container;
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    QCOMPARE(spin->property(s_highlight), QVariant(false));

    manager.setDefaultsIndicatorsVisible(true);
    QCOMPARE(spin->property(s_highlight), QVariant(true));
    // A second call with the same value does not refresh.
    spin->setProperty(s_highlight, QStringLiteral("untouched"));
    // The text "untouched" is a marker that a refresh would overwrite with true or false. As it
    // survives, the repeated call did nothing.
    manager.setDefaultsIndicatorsVisible(true);
    QCOMPARE(spin->property(s_highlight), QVariant(QStringLiteral("untouched")));

    container.show();
    spin->setFocus();
    // The default width is 2, so one step down from 3 clears the marking and the step up brings it
    // back.
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(spin->value(), 2);
    QCOMPARE(spin->property(s_highlight), QVariant(false));
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->property(s_highlight), QVariant(true));

    manager.setDefaultsIndicatorsVisible(false);
    QCOMPARE(spin->property(s_highlight), QVariant(false));
}

namespace
{
// The drawn mark of \a widget, if any: a child of its own.
QWidget *drawnMark(const QWidget *widget)
{
    // Only direct children count, so a mark on a radio button is not taken for a mark of the group
    // box around it. The result is null when there is no mark.
    return widget->findChild<QWidget *>(QStringLiteral("_vy_defaults_indicator"), Qt::FindDirectChildrenOnly);
}
} // namespace

void tst_VyConfigDialogManager::styledIndicatorsDrawTheMarkWithoutAStyleSheet()
{
    // Both values differ from their defaults, 2 and 0, so the spin box and radio button 1 are the
    // ones to be marked.
    DialogTestSettings settings("[General]\nWidth=3\nMode=1\n");
    QWidget container;
    auto *layout = new QVBoxLayout(&container);
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    QGroupBox *box = addRadioGroupBox(&container, QStringLiteral("vycfg_Mode"), 3);
    layout->addWidget(spin);
    layout->addWidget(box);
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    manager.setDefaultsIndicatorsVisible(true);
    QVERIFY(!drawnMark(spin));

    manager.setDefaultsIndicatorsStyled(true);
    QVERIFY(manager.defaultsIndicatorsStyled());
    container.resize(300, 200);
    container.show();
    // The mark can only be visible, and have its final geometry, once the window is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QWidget *mark = drawnMark(spin);
    QVERIFY(mark && mark->isVisible());
    QCOMPARE(mark->geometry(), spin->rect());
    QVERIFY(mark->testAttribute(Qt::WA_TransparentForMouseEvents));
    const auto buttons = box->findChildren<QRadioButton *>();
    QVERIFY(!drawnMark(buttons.at(0)) && drawnMark(buttons.at(1)) && !drawnMark(buttons.at(2)));

    // The frame is painted over the widget, in the color scheme's neutral color.
    const QColor neutral =
        VyColorScheme(QPalette::Active, VyColorScheme::View).foreground(VyColorScheme::ForegroundNeutral).color();
    const QImage picture = spin->grab().toImage();
    // Column 1 at half the height lies on the left edge of the frame, away from the corners. Each
    // color channel may be off by up to 39, which leaves room for blending with what is painted
    // below.
    const QColor left = picture.pixelColor(1, picture.height() / 2);
    QVERIFY2(qAbs(left.red() - neutral.red()) < 40 && qAbs(left.green() - neutral.green()) < 40
                 && qAbs(left.blue() - neutral.blue()) < 40,
             qPrintable(left.name() + QStringLiteral(" is not near ") + neutral.name()));

    // Back at the default, the mark goes; it follows the widget's size while it is there.
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Down);
    QVERIFY(!drawnMark(spin));
    QTest::keyClick(spin, Qt::Key_Up);
    // The new width passes through the layout, which may do its work later in the event loop, so
    // the geometry is compared with QTRY_COMPARE.
    spin->setFixedWidth(spin->width() + 30);
    QTRY_COMPARE(drawnMark(spin)->geometry(), spin->rect());
    // Clicks go through it to the widget.
    QTest::mouseClick(buttons.at(0), Qt::LeftButton, {}, QPoint(8, buttons.at(0)->height() / 2));
    QVERIFY(buttons.at(0)->isChecked());
    // Button 0 stands for the default mode, so checking it takes the mark away from button 1.
    QVERIFY(!drawnMark(buttons.at(1)));

    manager.setDefaultsIndicatorsStyled(false);
    QVERIFY(!drawnMark(spin));
    QCOMPARE(spin->property(s_highlight), QVariant(true)); // the marking itself stays
}

void tst_VyConfigDialogManager::managerWithoutWidgetsIsDefaultAndUnchanged()
{
    DialogTestSettings settings("[General]\nWidth=9\n");
    QWidget container;
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    // The width of 9 in the file is not the default, but isDefault() looks at bound widgets only,
    // and there are none.
    QVERIFY(manager.isDefault());
    QVERIFY(!manager.hasChanged());
}

void tst_VyConfigDialogManager::secondParseConnectsEditsTwice()
{
    DialogTestSettings settings;
    QWidget container;
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    // The constructor has already parsed the container and connected the spin box. Parsing again
    // with true connects it once more, so one key press gives two signals.
    manager.init(true);
    QSignalSpy modified(&manager, &VyConfigDialogManager::widgetModified);
    container.show();
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(modified.count(), 2);

    QWidget untracked;
    QSpinBox *quiet = addSpinBox(&untracked, QStringLiteral("vycfg_Width"));
    VyConfigDialogManager quietManager(&untracked, settings.skeleton.get());
    // Parsing with false adds no connections. The one signal below comes from those made by the
    // constructor; setValue() is enough to cause it, because a spin box also emits valueChanged
    // for changes made in code.
    quietManager.init(false);
    QSignalSpy quietModified(&quietManager, &VyConfigDialogManager::widgetModified);
    quiet->setValue(7);
    QCOMPARE(quietModified.count(), 1);
}

void tst_VyConfigDialogManager::destroyedBoundWidgetsAreForgotten()
{
    DialogTestSettings settings("[General]\nWidth=4\nMode=1\n");
    QWidget container;
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    auto *label = new QLabel(QStringLiteral("Width"), &container);
    label->setBuddy(spin);
    QGroupBox *box = addRadioGroupBox(&container, QStringLiteral("vycfg_Mode"), 2);
    auto *edit = new QLineEdit(&container);
    edit->setObjectName(QStringLiteral("vycfg_Title"));
    VyConfigDialogManager manager(&container, settings.skeleton.get());
    manager.setDefaultsIndicatorsVisible(true);

    // The widgets are deleted while the manager is alive. Every call below would work on dangling
    // pointers if the manager kept its entries for them.
    delete spin;
    delete label;
    delete box;
    settings.title = QStringLiteral("Changed");
    manager.updateWidgets();
    QCOMPARE(edit->text(), QStringLiteral("Changed"));
    QVERIFY(!manager.hasChanged());
    QVERIFY(!manager.isDefault());
    manager.setDefaultsIndicatorsVisible(false);
    manager.updateWidgetsDefault();
    QVERIFY(manager.isDefault());
    manager.updateSettings();
    QCOMPARE(settings.title, QStringLiteral("Untitled"));
    // The default width is 2, but with the spin box gone nothing carries that value to the
    // setting, so it stays at 4.
    QCOMPARE(settings.width, 4);

    // A new group box at a reused address must not inherit the radio group membership.
    QWidget later;
    auto *plainBox = new QGroupBox(&later);
    plainBox->setCheckable(true);
    QCOMPARE(manager.property(plainBox), QVariant(true));

    // The entries of the destroyed widgets are gone: their settings are not looked up again.
    QVERIFY(settings.skeleton->removeItem(QStringLiteral("Width")));
    QVERIFY(settings.skeleton->removeItem(QStringLiteral("Mode")));
    // ignoreMessage() can only demand that a message appears. Here none may appear, so all of them
    // are recorded and the list is compared with an empty one.
    MessageLog log;
    QVERIFY(!manager.hasChanged());
    QVERIFY(manager.isDefault());
    QCOMPARE(MessageLog::s_lines, QStringList());
}

void tst_VyConfigDialogManager::destroyedSkeletonCountsAsGoneSettings()
{
    // Held by pointer so that the settings can be destroyed before the manager, which normally
    // goes first as the later local variable.
    auto settings = std::make_unique<DialogTestSettings>("[General]\nWidth=4\n");
    QWidget container;
    QSpinBox *spin = addSpinBox(&container, QStringLiteral("vycfg_Width"));
    VyConfigDialogManager manager(&container, settings->skeleton.get());
    settings.reset();

    for (int call = 0; call < 4; ++call) {
        QTest::ignoreMessage(QtWarningMsg, "The setting \"Width\" has disappeared!");
    }
    QVERIFY(!manager.hasChanged());
    QVERIFY(manager.isDefault());
    manager.updateWidgets();
    manager.updateSettings();
    manager.updateWidgetsDefault();
    manager.setDefaultsIndicatorsVisible(true);
    // With no settings left there is no default to show, so the spin box keeps its 4 instead of
    // going to 2.
    QCOMPARE(spin->value(), 4);
}

// Creates the QApplication that widgets need before the test object is built. The moc include
// after it is required because the classes with Q_OBJECT are declared in this source file and not
// in a header.
QTEST_MAIN(tst_VyConfigDialogManager)
#include "tst_vyconfigdialogmanager.moc"
