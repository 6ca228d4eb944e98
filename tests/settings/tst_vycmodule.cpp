// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "dialogtestsettings.h"

#include <vyaboutdata.h>
#include <vycmodule.h>
#include <vyconfig.h>
#include <vyconfigdialogmanager.h>
#include <vyconfiggroup.h>

#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace
{
// Exercises the base class of settings modules: when it loads, which signals it sends for edits,
// saving and defaults, and how it treats the managers that tie widgets to a settings skeleton.
// Most tests write a small config file through DialogTestSettings, add a page with a spin box for
// Width, and then look at the box, the file or the signals. RecordingModule keeps the signals as
// one list, so their order and number are checked too. Some signals come only through the event
// loop, so tests wait for them or drain the queue before they clear the list. The constant names
// the widget property that holds the highlight state.
const char s_highlight[] = "_vyra_highlight_neutral";

// Counts load() calls and records every state signal as "changed(true)", "defaulted(false)"...
class RecordingModule : public VyCModule
{
    Q_OBJECT
public:
    explicit RecordingModule(QWidget *parent = nullptr)
        : VyCModule(parent)
    {
        // The cast picks the signal with the bool argument, as changed() also exists without one.
        // Both signals feed the same list, which keeps their order relative to each other.
        connect(this, qOverload<bool>(&VyCModule::changed), this, [this](bool state) { record("changed", state); });
        connect(this, &VyCModule::defaulted, this, [this](bool state) { record("defaulted", state); });
    }

    using VyCModule::changed;
    using VyCModule::markAsChanged;
    using VyCModule::widgetChanged;

    // Adds a page with one box bound to the Width item and returns the box. The object name makes
    // the link to the item, so it is set before addConfig() looks through the page. The module
    // owns the page and the page owns the box; callers must not delete the box themselves.
    QSpinBox *addWidthPage(VyCoreConfigSkeleton *skeleton)
    {
        auto *page = new QWidget(this);
        auto *spin = new QSpinBox(page);
        spin->setObjectName(QStringLiteral("vycfg_Width"));
        addConfig(skeleton, page);
        return spin;
    }

    // Overriding the virtual method also counts the load that the module starts by itself after it
    // is first shown.
    void load() override
    {
        ++loads;
        VyCModule::load();
    }

    int loads = 0;
    QStringList signalsSeen;

private:
    void record(const char *name, bool state)
    {
        signalsSeen << QStringLiteral("%1(%2)").arg(QLatin1String(name),
                                                    state ? QStringLiteral("true") : QStringLiteral("false"));
    }
};
} // namespace

class tst_VyCModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshModuleHoldsInitialValues();
    void firstShowLoadsOnceAfterEventLoopThenReportsUnchanged();
    void editsSaveAndDefaultsReportStatesInOrder();
    void unmanagedStatesCombineWithManagers_data();
    void unmanagedStatesCombineWithManagers();
    void changeSlotsEmitChanged();
    void indicatorSwitchEmitsOnChangeOnlyAndSkipsLaterManagers();
    void textSettersSignalEveryTime();
    void managersLeaveWithTheirWidgetsAndDieWithTheModule();
    void managerDestroyedDuringLoadIsSkipped();
    void aboutDataIsOwnedAndReplaced();

private:
    // As a member it is built before the first test writes a config file and lasts until the last
    // test has run.
    VyTestEnvironment m_environment;
};

void tst_VyCModule::freshModuleHoldsInitialValues()
{
    VyCModule module;
    QCOMPARE(module.buttons(), VyCModule::Help | VyCModule::Default | VyCModule::Apply);
    // Pins the number as well as the names: the three flags together must stay 7.
    QCOMPARE(int(module.buttons()), 7);
    QVERIFY(!module.needsAuthorization());
    QVERIFY(!module.useRootOnlyMessage());
    QVERIFY(!module.defaultsIndicatorsVisible());
    QVERIFY(module.rootOnlyMessage().isEmpty());
    QVERIFY(module.quickHelp().isEmpty());
    QVERIFY(module.exportText().isEmpty());
    QCOMPARE(module.aboutData(), nullptr);
    QVERIFY(module.configs().isEmpty());
    QCOMPARE(module.widget(), &module);
    QVERIFY(!module.managedWidgetChangeState());
    // With no managers the managed part counts as unchanged and as default.
    QVERIFY(module.managedWidgetDefaultState());

    module.setButtons(VyCModule::Help | VyCModule::Export);
    QCOMPARE(module.buttons(), VyCModule::Help | VyCModule::Export);
    module.setNeedsAuthorization(true);
    QVERIFY(module.needsAuthorization());
    module.setExportText(QStringLiteral("Width: 2"));
    QCOMPARE(module.exportText(), QStringLiteral("Width: 2"));
}

void tst_VyCModule::firstShowLoadsOnceAfterEventLoopThenReportsUnchanged()
{
    DialogTestSettings settings("[General]\nWidth=5\n");
    RecordingModule module;
    QSpinBox *spin = module.addWidthPage(settings.skeleton.get());
    // Changes the variable behind the item but not the file. The box keeps 5 until load() copies 8
    // into it, so its value tells whether loading has happened.
    settings.width = 8;
    module.show();
    QCOMPARE(module.loads, 0);
    QCOMPARE(spin->value(), 5);
    // load() reports the states, then the queued changed(false); the manager's deferred
    // widgetModified() for the widget it changed reports them once more.
    QTRY_COMPARE(module.signalsSeen.size(), 5);
    QCOMPARE(module.loads, 1);
    QCOMPARE(spin->value(), 8);
    QCOMPARE(module.signalsSeen,
             (QStringList { QStringLiteral("changed(false)"), QStringLiteral("defaulted(false)"),
                            QStringLiteral("changed(false)"), QStringLiteral("changed(false)"),
                            QStringLiteral("defaulted(false)") }));

    module.hide();
    module.show();
    // A second load queued by showing the module again would run here and raise the count to 2.
    QCoreApplication::processEvents();
    QCOMPARE(module.loads, 1);
}

void tst_VyCModule::editsSaveAndDefaultsReportStatesInOrder()
{
    DialogTestSettings settings("[General]\nWidth=5\n");
    RecordingModule module;
    QSpinBox *spin = module.addWidthPage(settings.skeleton.get());
    module.show();
    QTRY_COMPARE(module.loads, 1);
    // Drains what loading has left in the queue; a late signal would otherwise land in the list
    // cleared below.
    QCoreApplication::processEvents();

    module.signalsSeen.clear();
    spin->setFocus();
    // The key steps the box from 5 to 6. As 6 differs from the default 2, the report is changed
    // and not default, and it comes without a wait.
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(module.signalsSeen, (QStringList { QStringLiteral("changed(true)"), QStringLiteral("defaulted(false)") }));

    module.signalsSeen.clear();
    module.save();
    QCOMPARE(module.signalsSeen, QStringList { QStringLiteral("changed(false)") });
    // A separate config object reads the value back from disk. The fallback 0 differs from 6, so a
    // missing entry would show.
    VyConfig fresh(settings.path, VyConfig::SimpleConfig);
    QCOMPARE(fresh.group(QStringLiteral("General")).readEntry("Width", 0), 6);

    module.signalsSeen.clear();
    module.defaults();
    QCOMPARE(spin->value(), 2);
    // The box already shows 2, but the report about it is deferred to the event loop.
    QVERIFY(module.signalsSeen.isEmpty());
    QTRY_COMPARE(module.signalsSeen,
                 (QStringList { QStringLiteral("changed(true)"), QStringLiteral("defaulted(true)") }));
    // Defaults reach the widget alone; the variable keeps the saved 6 as long as nobody saves
    // again.
    QCOMPARE(settings.width, 6);
}

void tst_VyCModule::unmanagedStatesCombineWithManagers_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no manager
    QTest::addColumn<int>("unmanagedChanged"); // -1: not reported
    QTest::addColumn<int>("unmanagedDefault"); // -1: not reported
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("defaulted");

    // With no manager and no report on defaults, the module does not claim to be at its defaults;
    // the next row shows that a report of 1 is enough for that.
    QTest::newRow("no manager, nothing reported") << QByteArray() << 0 << -1 << false << false;
    QTest::newRow("no manager, unmanaged default") << QByteArray() << -1 << 1 << false << true;
    QTest::newRow("no manager, unmanaged change") << QByteArray() << 1 << -1 << true << false;
    // The bare group header makes the contents non-empty, so a manager is added, yet Width has no
    // entry and stays at its default 2.
    QTest::newRow("default manager") << QByteArray("[General]\n") << 0 << -1 << false << true;
    // The two results are worked out separately: one unmanaged change is enough for changed(true),
    // while the default state stays true.
    QTest::newRow("default manager, unmanaged change") << QByteArray("[General]\n") << 1 << -1 << true << true;
    QTest::newRow("default manager, unmanaged not default") << QByteArray("[General]\n") << -1 << 0 << false << false;
    // Both sides must be at their defaults. Width is 9 instead of 2, so the unmanaged 1 cannot
    // make the result true.
    QTest::newRow("manager off default, unmanaged default")
        << QByteArray("[General]\nWidth=9\n") << -1 << 1 << false << false;
}

void tst_VyCModule::unmanagedStatesCombineWithManagers()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, unmanagedChanged);
    QFETCH(int, unmanagedDefault);
    QFETCH(bool, changed);
    QFETCH(bool, defaulted);

    DialogTestSettings settings(contents);
    RecordingModule module;
    if (!contents.isEmpty()) {
        module.addWidthPage(settings.skeleton.get());
    }
    if (unmanagedChanged >= 0) {
        module.unmanagedWidgetChangeState(unmanagedChanged);
    }
    if (unmanagedDefault >= 0) {
        module.unmanagedWidgetDefaultState(unmanagedDefault);
    }
    // Drops whatever the setup has signalled, so that the list holds just the answer to
    // widgetChanged().
    module.signalsSeen.clear();
    module.widgetChanged();
    QCOMPARE(module.signalsSeen,
             (QStringList { QStringLiteral("changed(%1)").arg(changed ? "true" : "false"),
                            QStringLiteral("defaulted(%1)").arg(defaulted ? "true" : "false") }));
}

void tst_VyCModule::changeSlotsEmitChanged()
{
    RecordingModule module;
    module.setNeedsSave(false);
    // Without an argument this is the slot, which emits changed(true).
    module.changed();
    module.markAsChanged();
    module.setNeedsSave(true);
    // Four calls give four signals: repeating true is reported again and not swallowed.
    QCOMPARE(module.signalsSeen,
             (QStringList { QStringLiteral("changed(false)"), QStringLiteral("changed(true)"),
                            QStringLiteral("changed(true)"), QStringLiteral("changed(true)") }));
}

void tst_VyCModule::indicatorSwitchEmitsOnChangeOnlyAndSkipsLaterManagers()
{
    DialogTestSettings settings("[General]\nWidth=9\n");
    VyCModule module;
    QSignalSpy visibility(&module, &VyCModule::defaultsIndicatorsVisibleChanged);
    module.setDefaultsIndicatorsVisible(true);
    module.setDefaultsIndicatorsVisible(true);
    QCOMPARE(visibility.count(), 1);
    QVERIFY(module.defaultsIndicatorsVisible());

    auto *page = new QWidget(&module);
    auto *spin = new QSpinBox(page);
    spin->setObjectName(QStringLiteral("vycfg_Width"));
    module.addConfig(settings.skeleton.get(), page);
    // Width is 9 and so off its default, and the indicators are on, but this manager was added
    // after the switch and has not been told about it.
    QCOMPARE(spin->property(s_highlight), QVariant(false));

    module.setDefaultsIndicatorsVisible(false);
    module.setDefaultsIndicatorsVisible(true);
    // One signal from the first switch and two from turning it off and on again make 3. This time
    // the manager exists, so the highlight appears.
    QCOMPARE(visibility.count(), 3);
    QCOMPARE(visibility.at(1).at(0), QVariant(false));
    QCOMPARE(spin->property(s_highlight), QVariant(true));
}

void tst_VyCModule::textSettersSignalEveryTime()
{
    VyCModule module;
    QSignalSpy rootOnly(&module, &VyCModule::rootOnlyMessageChanged);
    QSignalSpy quickHelp(&module, &VyCModule::quickHelpChanged);
    module.setRootOnlyMessage(QStringLiteral("Needs administrator rights"));
    module.setRootOnlyMessage(QStringLiteral("Needs administrator rights"));
    module.setUseRootOnlyMessage(true);
    // Two equal texts and one change of the flag make 3: unlike the indicator switch, these
    // setters do not compare with the old value.
    QCOMPARE(rootOnly.count(), 3);
    // The signal carries the flag and the text together, so a change of either one delivers both.
    QCOMPARE(rootOnly.at(1), (QVariantList { false, QStringLiteral("Needs administrator rights") }));
    QCOMPARE(rootOnly.at(2), (QVariantList { true, QStringLiteral("Needs administrator rights") }));
    QVERIFY(module.useRootOnlyMessage());

    module.setQuickHelp(QStringLiteral("Sets the width"));
    module.setQuickHelp(QStringLiteral("Sets the width"));
    QCOMPARE(quickHelp.count(), 2);
    QCOMPARE(module.quickHelp(), QStringLiteral("Sets the width"));
}

void tst_VyCModule::managersLeaveWithTheirWidgetsAndDieWithTheModule()
{
    DialogTestSettings settings;
    auto module = std::make_unique<VyCModule>();
    // Set before addConfig(), as the manager is expected to carry the module's name.
    module->setObjectName(QStringLiteral("widthModule"));
    auto *inside = new QWidget(module.get());
    // Not a child of the module, so it outlives the module and can show whether its manager was
    // left behind.
    QWidget outside;
    VyConfigDialogManager *insideManager = module->addConfig(settings.skeleton.get(), inside);
    VyConfigDialogManager *outsideManager = module->addConfig(settings.skeleton.get(), &outside);
    QCOMPARE(outsideManager->objectName(), QStringLiteral("widthModule"));
    QCOMPARE(outsideManager->parent(), &outside);
    QCOMPARE(module->configs(), (QList<VyConfigDialogManager *> { insideManager, outsideManager }));

    // A manager is a child of its widget and is destroyed with it; the module must then drop it
    // from its list, or configs() would hold a dangling pointer.
    delete inside;
    QCOMPARE(module->configs(), QList<VyConfigDialogManager *> { outsideManager });
    module.reset();
    QVERIFY(outside.findChildren<VyConfigDialogManager *>().isEmpty());
}

void tst_VyCModule::managerDestroyedDuringLoadIsSkipped()
{
    DialogTestSettings firstSettings("[General]\nWidth=5\n");
    // A file name of its own keeps this constructor from overwriting the file of the first
    // settings.
    DialogTestSettings secondSettings(QByteArray(), QStringLiteral("secondmodulerc"));
    RecordingModule module;
    QSpinBox *spin = module.addWidthPage(firstSettings.skeleton.get());
    // The guarded pointer turns null when the page is deleted, which makes the deletion visible
    // below.
    QPointer<QWidget> secondPage = module.addWidthPage(secondSettings.skeleton.get())->parentWidget();
    // The application drops the second page as soon as the first one shows a new width.
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), &module, [&secondPage] { delete secondPage.data(); });

    // The value has to differ from the 5 in the box, or the box would emit nothing and the second
    // page would survive. Going to 9 deletes that page, and its manager with it, while load() is
    // still working through the managers.
    firstSettings.width = 9;
    module.load();
    QVERIFY(!secondPage);
    QCOMPARE(spin->value(), 9);
    QCOMPARE(module.configs().size(), 1);
}

void tst_VyCModule::aboutDataIsOwnedAndReplaced()
{
    auto *first = new VyAboutData(QStringLiteral("first"));
    // The module takes ownership, which is why the test does not delete any of the objects it
    // hands over.
    VyCModule module(first);
    QCOMPARE(module.aboutData(), first);
    // Setting the object already held must keep it alive: deleting the old one first would leave
    // the module with a dangling pointer for the next check.
    module.setAboutData(first);
    QCOMPARE(module.componentData().componentName(), QStringLiteral("first"));

    auto *second = new VyAboutData(QStringLiteral("second"));
    module.setAboutData(second);
    QCOMPARE(module.aboutData(), second);
    QCOMPARE(module.componentData().componentName(), QStringLiteral("second"));

    module.setAboutData(nullptr);
    QCOMPARE(module.aboutData(), nullptr);
    // Has to be announced before the call that warns. The test also fails if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, "VyCModule::componentData() called on a module without about data");
    QVERIFY(module.componentData().componentName().isEmpty());
}

QTEST_MAIN(tst_VyCModule)
#include "tst_vycmodule.moc"
