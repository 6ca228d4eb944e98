// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include <vycharsets.h>
#include <vycodecaction.h>
#include <vyencodingprober.h>

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextCodec>

// Drives VyCodecAction the way an application and its user would and checks the menu it builds,
// the signals it sends and the state it reports afterwards. Each test makes its own action, finds
// entries by their visible text, and then either clicks them in a real popup or calls a setter.
// The signal log turns emissions into strings, so one list comparison covers both order and
// content, and an empty list proves silence. The warning counter hooks into the process-wide
// message handler. The last tests go from encoded bytes through the prober to the checked menu
// entry.
extern "C" int _nl_msg_cat_cntr;

// Qt Test runs the private slots in the order of declaration, initTestCase() first. A slot ending
// in _data fills the table for its namesake, which then runs once per row.
class tst_VyCodecAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void freshActionHasDefaultCurrent();
    void menuHoldsDefaultThenOneSubmenuPerScript();
    void withoutAutodetectNoSubmenuHasAutodetect();
    void withAutodetectOnlyProbedScriptsHaveIt();
    void translatedScriptTitlesKeepTheirAutodetect();
    void mibForNameKnowsDefaultNamesAndLabels_data();
    void mibForNameKnowsDefaultNamesAndLabels();
    void mibForNameWarnsOnceAboutNonsense();
    void choosingAnEncodingEmitsInOrder();
    void choosingTheCurrentEncodingAgainEmitsNothing();
    void choosingAutodetectEmitsTheProberType();
    void choosingDefaultEmitsUniversalAndKeepsTheCurrentItem();
    void setCurrentCodecChecksWithoutSignals();
    void setCurrentCodecRefusesWhatNoItemHas();
    void setCurrentCodecTwoChecksDefaultButKeepsTheName();
    void setCurrentProberType();
    void propertiesFollowTheCurrentItem();
    void codecsWithoutAMibOfTheirOwnAreToldApartByName_data();
    void codecsWithoutAMibOfTheirOwnAreToldApartByName();
    void proberAnswersAreCheckedInTheirScriptsSubmenu_data();
    void proberAnswersAreCheckedInTheirScriptsSubmenu();
};

namespace
{
// Compares the text as shown, so an action built under another language needs the translated
// title. Default is passed over even if its text matches, because it has no submenu.
QMenu *scriptMenu(VyCodecAction &action, const QString &title)
{
    const QList<QAction *> actions = action.actions();
    for (QAction *top : actions) {
        if (top->menu() && top->text() == title) {
            return top->menu();
        }
    }
    return nullptr;
}

// Null if either the submenu or the entry is missing. The same text can occur in several submenus,
// as Autodetect does, which is why the title is needed too.
QAction *item(VyCodecAction &action, const QString &title, const QString &text)
{
    if (QMenu *menu = scriptMenu(action, title)) {
        const QList<QAction *> items = menu->actions();
        for (QAction *candidate : items) {
            if (candidate->text() == text) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// Opens the menu holding \a entry and clicks it, as the user would.
void choose(QMenu *menu, QAction *entry)
{
    // A failed check in here returns from choose() only. The calling test is marked as failed but
    // runs on to its next statement.
    QVERIFY(menu && entry);
    menu->popup(QPoint(0, 0));
    // The click is aimed by geometry, so the popup has to be on screen before the position is
    // used.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    // Waits until the click has closed the menu, so that a second choose() on the same menu starts
    // from a closed one.
    QTRY_VERIFY(!menu->isVisible());
}

// Every signal of the action, in the order its receivers hear them. codecTriggered(),
// encodingProberTriggered() and codecNameTriggered() are emitted from inside the signal
// before them, so a receiver connected after construction hears the innermost one first.
class SignalLog
{
public:
    // The lambdas capture this log while the connections live as long as the action, so the action
    // must not emit after the log is gone. Declaring the log after the action gives the right
    // order of destruction.
    explicit SignalLog(VyCodecAction &action)
    {
        QObject::connect(&action, qOverload<const QString &>(&VyCodecAction::triggered), &action,
                         [this](const QString &text) { entries << QStringLiteral("text ") + text; });
        QObject::connect(
            &action, qOverload<QTextCodec *>(&VyCodecAction::triggered), &action,
            [this](QTextCodec *codec) { entries << QStringLiteral("codec ") + QString::fromLatin1(codec->name()); });
        QObject::connect(&action, &VyCodecAction::codecTriggered, &action, [this](QTextCodec *codec) {
            entries << QStringLiteral("codecTriggered ") + QString::fromLatin1(codec->name());
        });
        // The type is logged as its number, so Universal appears as "prober 1".
        QObject::connect(
            &action, qOverload<VyEncodingProber::ProberType>(&VyCodecAction::triggered), &action,
            [this](VyEncodingProber::ProberType type) { entries << QStringLiteral("prober %1").arg(type); });
        QObject::connect(&action, &VyCodecAction::encodingProberTriggered, &action,
                         [this](VyEncodingProber::ProberType type) {
                             entries << QStringLiteral("encodingProberTriggered %1").arg(type);
                         });
        QObject::connect(&action, &VyCodecAction::codecNameTriggered, &action,
                         [this](const QString &name) { entries << QStringLiteral("name ") + name; });
        QObject::connect(&action, &VyCodecAction::defaultItemTriggered, &action,
                         [this] { entries << QStringLiteral("default"); });
    }
    QStringList entries;
};

// Counts the warnings of the library's category while it lives; they still reach QTest.
class WarningCounter
{
public:
    // Only one counter may live at a time. A second one would save handle() itself as the previous
    // handler, and passing a message on would then never end.
    WarningCounter()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(s_previous); }
    WarningCounter(const WarningCounter &) = delete;
    WarningCounter &operator=(const WarningCounter &) = delete;
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Qt's own warnings arrive under other categories and are not counted, so a count of 0
        // speaks for the library alone.
        if (type == QtWarningMsg && qstrcmp(context.category, "vykit.prefpanes") == 0) {
            ++s_count;
        }
        // Passing the message on is what lets QTest::ignoreMessage() still match it while a
        // counter is installed.
        s_previous(type, context, message);
    }
    // Static because a message handler is a plain function pointer and cannot carry an object. The
    // constructor resets the count for each new counter.
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// English titles: lookups with them work only for actions built while no translation is active.
const QString cyrillic = QStringLiteral("Cyrillic");
const QString autodetect = QStringLiteral("Autodetect");
} // namespace

void tst_VyCodecAction::initTestCase()
{
    qRegisterMetaType<VyEncodingProber::ProberType>();
}

void tst_VyCodecAction::freshActionHasDefaultCurrent()
{
    VyCodecAction action(nullptr, true);
    QCOMPARE(action.currentCodecName(), QStringLiteral("Default"));
    // The action reports 2 for Default, while currentCodec() resolves the same entry to the codec
    // of the locale.
    QCOMPARE(action.currentCodecMib(), 2);
    QCOMPARE(action.currentProberType(), VyEncodingProber::None);
    QCOMPARE(action.currentCodec(), QTextCodec::codecForLocale());
    QCOMPARE(action.currentAction(), action.actions().constFirst());
    QCOMPARE(action.toolBarMode(), VySelectAction::MenuMode);
}

void tst_VyCodecAction::menuHoldsDefaultThenOneSubmenuPerScript()
{
    VyCodecAction action(QStringLiteral("Encoding"), nullptr, false);
    // Each inner list starts with the script's title and goes on with its encodings: { title, a, b
    // } must become a submenu called title with the entries a and b.
    const QList<QStringList> scripts = VyCharsets::charsets()->encodingsByScript();
    const QList<QAction *> top = action.actions();
    QCOMPARE(top.size(), scripts.size() + 1);
    QCOMPARE(top.constFirst()->text(), QStringLiteral("Default"));
    QVERIFY(!top.constFirst()->menu());
    for (int i = 0; i < scripts.size(); ++i) {
        QAction *script = top.at(i + 1);
        QCOMPARE(script->text(), scripts.at(i).constFirst());
        QVERIFY(script->isCheckable());
        QStringList texts;
        const QList<QAction *> items = script->menu()->actions();
        for (QAction *entry : items) {
            texts.append(entry->text());
            // Autodetect entries keep their prober type in data(), so an encoding must leave it
            // unset to be told apart from them.
            QVERIFY(!entry->data().isValid());
        }
        QCOMPARE(texts, scripts.at(i).mid(1));
    }
}

void tst_VyCodecAction::withoutAutodetectNoSubmenuHasAutodetect()
{
    VyCodecAction action(nullptr, false);
    const QList<QAction *> top = action.actions();
    for (QAction *script : top) {
        if (QMenu *menu = script->menu()) {
            const QList<QAction *> items = menu->actions();
            for (QAction *entry : items) {
                QVERIFY(entry->text() != autodetect);
                // The separator belongs to the Autodetect entry and has to be absent along with
                // it.
                QVERIFY(!entry->isSeparator());
            }
        }
    }
}

void tst_VyCodecAction::withAutodetectOnlyProbedScriptsHaveIt()
{
    VyCodecAction action(nullptr, true);
    // Counted so that the test cannot pass just because no script was recognised as probed.
    int probed = 0;
    const QList<QAction *> top = action.actions();
    for (QAction *script : top) {
        QMenu *menu = script->menu();
        if (!menu) {
            continue;
        }
        const QList<QAction *> items = menu->actions();
        const VyEncodingProber::ProberType type = VyEncodingProber::proberTypeForName(script->text());
        if (type == VyEncodingProber::None) {
            QVERIFY2(items.constFirst()->text() != autodetect, qPrintable(script->text()));
            continue;
        }
        ++probed;
        // A probed script starts with Autodetect, then a separator, then its encodings. The type
        // is stored as an unsigned number, and the comparison uses the same QVariant type.
        QCOMPARE(items.at(0)->text(), autodetect);
        QCOMPARE(items.at(0)->data(), QVariant(uint(type)));
        QVERIFY(items.at(1)->isSeparator());
    }
    // With n scripts the menu has n + 1 entries, so n - 1 scripts must be probed.
    QCOMPARE(probed, top.size() - 2); // all but Default and Other
    QVERIFY(!scriptMenu(action, QStringLiteral("Other"))->actions().constFirst()->data().isValid());
}

void tst_VyCodecAction::translatedScriptTitlesKeepTheirAutodetect()
{
    qputenv("LANGUAGE", "de");
    // gettext caches what it has looked up. Changing this counter makes it notice the new
    // LANGUAGE; without it the action could still get the texts of the earlier language.
    ++_nl_msg_cat_cntr;
    VyCodecAction action(nullptr, true);
    // The texts are fixed once the action is built, so the language is reset before the first
    // check. A failing check returns at once and would otherwise leave German on for the tests
    // that follow.
    qputenv("LANGUAGE", "");
    ++_nl_msg_cat_cntr;

    QCOMPARE(action.actions().constFirst()->text(), QStringLiteral("Standard"));
    QMenu *menu = scriptMenu(action, QStringLiteral("Kyrillisch"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("Automatisch erkennen"));
    // The translated title must still lead to the same prober type as the English one.
    QCOMPARE(menu->actions().constFirst()->data(), QVariant(uint(VyEncodingProber::Cyrillic)));
}

// A name and its alias must give the same number: "ISO-8859-1" and "latin1" both give 4. The
// lower-case "utf-8" shows that this lookup is more lenient than setCurrentCodec(), which wants
// the exact name.
void tst_VyCodecAction::mibForNameKnowsDefaultNamesAndLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mib");
    QTest::newRow("Default") << "Default" << 2;
    QTest::newRow("codec name") << "ISO-8859-1" << 4;
    QTest::newRow("alias") << "latin1" << 4;
    QTest::newRow("descriptive name") << "Cyrillic ( KOI8-R )" << 2084;
    QTest::newRow("UTF-8") << "utf-8" << 106;
}

void tst_VyCodecAction::mibForNameKnowsDefaultNamesAndLabels()
{
    QFETCH(QString, name);
    QFETCH(int, mib);
    VyCodecAction action(nullptr);
    // Starts as the opposite of the expected result, so a flag that is never written fails the
    // test.
    bool ok = false;
    const WarningCounter warnings;
    QCOMPARE(action.mibForName(name, &ok), mib);
    QVERIFY(ok);
    QCOMPARE(warnings.count(), 0);
}

void tst_VyCodecAction::mibForNameWarnsOnceAboutNonsense()
{
    VyCodecAction action(nullptr);
    bool ok = true;
    const WarningCounter warnings;
    // QTest fails the test if this message does not arrive. The two spaces are part of the text to
    // match.
    QTest::ignoreMessage(QtWarningMsg, "Invalid codec name:  \"nonsense\"");
    // An unknown name gives the same 2 as Default. Only the flag tells the two apart.
    QCOMPARE(action.mibForName(QStringLiteral("nonsense"), &ok), 2);
    QVERIFY(!ok);
    QCOMPARE(warnings.count(), 1);
}

void tst_VyCodecAction::choosingAnEncodingEmitsInOrder()
{
    VyCodecAction action(nullptr, true);
    SignalLog log(action);
    QAction *koi8 = item(action, cyrillic, QStringLiteral("KOI8-R"));
    choose(scriptMenu(action, cyrillic), koi8);
    // The text signal stands outside the nesting and comes first. The other three follow from the
    // inside out.
    QCOMPARE(log.entries, (QStringList { "text KOI8-R", "name KOI8-R", "codecTriggered KOI8-R", "codec KOI8-R" }));
    QCOMPARE(action.currentCodecName(), QStringLiteral("KOI8-R"));
    QCOMPARE(action.currentCodecMib(), 2084);
    QCOMPARE(action.currentCodec(), QTextCodec::codecForName("KOI8-R"));
    QVERIFY(koi8->isChecked());
}

void tst_VyCodecAction::choosingTheCurrentEncodingAgainEmitsNothing()
{
    VyCodecAction action(nullptr);
    QMenu *menu = scriptMenu(action, cyrillic);
    QAction *koi8 = item(action, cyrillic, QStringLiteral("KOI8-R"));
    choose(menu, koi8);
    // The log is created after the first choice, so it can only hold what the second click causes.
    SignalLog log(action);
    choose(menu, koi8);
    QCOMPARE(log.entries, QStringList());
}

void tst_VyCodecAction::choosingAutodetectEmitsTheProberType()
{
    VyCodecAction action(nullptr, true);
    SignalLog log(action);
    // Choosing the entry looks up its text as a codec name, which warns once. Each ignoreMessage()
    // covers a single message, so the later query of the MIB needs its own.
    QTest::ignoreMessage(QtWarningMsg, "Invalid codec name:  \"Autodetect\"");
    choose(scriptMenu(action, cyrillic), item(action, cyrillic, autodetect));
    const QString type = QString::number(VyEncodingProber::Cyrillic);
    QCOMPARE(log.entries, (QStringList { "encodingProberTriggered " + type, "prober " + type }));
    QCOMPARE(action.currentProberType(), VyEncodingProber::Cyrillic);

    QTest::ignoreMessage(QtWarningMsg, "Invalid codec name:  \"Autodetect\"");
    QCOMPARE(action.currentCodecMib(), 2);
}

void tst_VyCodecAction::choosingDefaultEmitsUniversalAndKeepsTheCurrentItem()
{
    VyCodecAction action(nullptr, true);
    // Starts from an encoding other than Default, so that the last check can show which entry
    // counts as current after the click.
    QVERIFY(action.setCurrentCodec(QStringLiteral("KOI8-R")));
    SignalLog log(action);
    choose(action.menu(), action.actions().constFirst());
    QCOMPARE(log.entries, (QStringList { "encodingProberTriggered 1", "prober 1", "default" }));
    // Clicking Default announces itself through signals only; the reported name is still that of
    // the encoding chosen before.
    QCOMPARE(action.currentCodecName(), QStringLiteral("KOI8-R"));
}

void tst_VyCodecAction::setCurrentCodecChecksWithoutSignals()
{
    VyCodecAction action(nullptr, true);
    SignalLog log(action);
    // "cp1251" is an alias. The entry is found because the codec's own name, windows-1251, is what
    // the menu shows.
    QVERIFY(action.setCurrentCodec(QTextCodec::codecForName("cp1251")));
    QCOMPARE(action.currentCodecName(), QStringLiteral("windows-1251"));
    QVERIFY(item(action, cyrillic, QStringLiteral("windows-1251"))->isChecked());

    // Moves away from windows-1251, so the following call by MIB 2251 has a real change to make.
    QVERIFY(action.setCurrentCodec(QStringLiteral("KOI8-U")));
    QCOMPARE(action.currentCodecName(), QStringLiteral("KOI8-U"));
    QVERIFY(action.setCurrentCodec(2251));
    QCOMPARE(action.currentCodecName(), QStringLiteral("windows-1251"));
    QCOMPARE(log.entries, QStringList());
}

void tst_VyCodecAction::setCurrentCodecRefusesWhatNoItemHas()
{
    VyCodecAction action(nullptr, true);
    // A known starting point: the last check shows that none of the refused calls moved it.
    QVERIFY(action.setCurrentCodec(QStringLiteral("KOI8-R")));
    QVERIFY(!action.setCurrentCodec(static_cast<QTextCodec *>(nullptr)));
    QVERIFY(!action.setCurrentCodec(QString()));
    QVERIFY(!action.setCurrentCodec(QStringLiteral("koi8-r"))); // names match exactly
    // The menu does hold entries with this text, but they stand for no codec. They are reached
    // through setCurrentProberType().
    QVERIFY(!action.setCurrentCodec(autodetect));
    QVERIFY(!action.setCurrentCodec(-12345));
    // Several codecs share the MIB 0: it names none of them.
    QVERIFY(!action.setCurrentCodec(0));
    QVERIFY(!action.codecForMib(0));
    QCOMPARE(action.currentCodecName(), QStringLiteral("KOI8-R"));
}

void tst_VyCodecAction::setCurrentCodecTwoChecksDefaultButKeepsTheName()
{
    VyCodecAction action(nullptr);
    QVERIFY(action.setCurrentCodec(QStringLiteral("KOI8-R")));
    SignalLog log(action);
    // The check mark and the reported name part ways here: Default is checked while the name stays
    // KOI8-R. Code that needs the encoding must not infer one from the other.
    QVERIFY(action.setCurrentCodec(2));
    QVERIFY(action.actions().constFirst()->isChecked());
    QCOMPARE(action.currentCodecName(), QStringLiteral("KOI8-R"));
    QCOMPARE(log.entries, QStringList());
}

void tst_VyCodecAction::setCurrentProberType()
{
    VyCodecAction action(nullptr, true);
    SignalLog log(action);
    QVERIFY(action.setCurrentProberType(VyEncodingProber::Japanese));
    QCOMPARE(action.currentProberType(), VyEncodingProber::Japanese);
    QVERIFY(item(action, QStringLiteral("Japanese"), autodetect)->isChecked());
    QCOMPARE(log.entries, QStringList());

    // Universal has no Autodetect entry and is carried out through Default. Unlike the silent call
    // for Japanese it therefore emits the same three signals as a click on Default, and the prober
    // type reads None afterwards.
    QVERIFY(action.setCurrentProberType(VyEncodingProber::Universal));
    QCOMPARE(log.entries, (QStringList { "encodingProberTriggered 1", "prober 1", "default" }));
    QCOMPARE(action.currentCodecName(), QStringLiteral("Default"));
    QCOMPARE(action.currentProberType(), VyEncodingProber::None);

    // Without Autodetect entries there is nothing to check for Japanese, and the call reports that
    // by returning false.
    VyCodecAction plain(nullptr, false);
    QVERIFY(!plain.setCurrentProberType(VyEncodingProber::Japanese));
    QVERIFY(!plain.setCurrentProberType(VyEncodingProber::None));
}

void tst_VyCodecAction::propertiesFollowTheCurrentItem()
{
    VyCodecAction action(nullptr);
    QVERIFY(action.setProperty("codecName", QStringLiteral("ISO-8859-5")));
    QCOMPARE(action.property("codecName").toString(), QStringLiteral("ISO-8859-5"));
    // Only the name was set; the MIB 8 follows from it.
    QCOMPARE(action.property("codecMib").toInt(), 8);
    // setProperty() returns false for a property that cannot be written, so the MIB changes only
    // along with the current item.
    QVERIFY(!action.setProperty("codecMib", 4));
    // Would name the base class if VyCodecAction lacked its own Q_OBJECT.
    QCOMPARE(action.metaObject()->className(), "VyCodecAction");
}

void tst_VyCodecAction::codecsWithoutAMibOfTheirOwnAreToldApartByName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows-949 (EUC-KR)") << "Korean"
                                          << "windows-949";
    QTest::newRow("x-mac-cyrillic") << "Cyrillic"
                                    << "x-mac-cyrillic";
    QTest::newRow("x-mac-greek") << "Greek"
                                 << "x-mac-greek";
    QTest::newRow("x-mac-turkish") << "Turkish"
                                   << "x-mac-turkish";
    QTest::newRow("x-mac-centraleurroman") << "Central European"
                                           << "x-mac-centraleurroman";
}

void tst_VyCodecAction::codecsWithoutAMibOfTheirOwnAreToldApartByName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
    QVERIFY(codec);
    // The precondition of the row: a codec with a number of its own would not exercise the telling
    // apart by name.
    QCOMPARE(codec->mibEnum(), 0);

    VyCodecAction action(nullptr, true);
    SignalLog log(action);
    choose(scriptMenu(action, title), item(action, title, name));
    QCOMPARE(log.entries, (QStringList { "text " + name, "name " + name, "codecTriggered " + name, "codec " + name }));
    QCOMPARE(action.currentCodec(), codec);
    // The 0 read here cannot be handed back to setCurrentCodec(int), which refuses it. To restore
    // such a choice, keep the codec or its name.
    QCOMPARE(action.currentCodecMib(), 0);

    // Leaves the entry first, so that selecting it again by its codec is a real change.
    QVERIFY(action.setCurrentCodec(QStringLiteral("KOI8-R")));
    QVERIFY(action.setCurrentCodec(codec));
    QCOMPARE(action.currentCodecName(), name);
    QVERIFY(item(action, title, name)->isChecked());
}

// Each sentence must be encodable in its row's charset without loss and give the prober enough to
// decide in one feed(). Rewording one can change the verdict.
void tst_VyCodecAction::proberAnswersAreCheckedInTheirScriptsSubmenu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<VyEncodingProber::ProberType>("type");
    QTest::addColumn<QString>("title");

    // Sentences of our own.
    const QString korean = QString::fromUtf8("오늘 아침에 시장에 가서 신선한 과일과 채소를 샀습니다. "
                                             "저녁에는 가족과 함께 맛있는 음식을 만들 예정입니다.");
    const QString russian = QString::fromUtf8("Весной в нашем саду цветут яблони, а по вечерам дети долго "
                                              "играют во дворе, пока бабушка не позовёт их ужинать.");
    const QString czech = QString::fromUtf8("Včera jsme šli s dětmi do zoologické zahrady. Viděli jsme žirafy, "
                                            "slony a tygry; nejvíc se jim líbili tučňáci v ledové vodě.");
    using P = VyEncodingProber;
    // The same Korean bytes go to the universal prober and to the one narrowed to Korean; both
    // must lead to the Korean submenu.
    QTest::newRow("Korean EUC-KR, universal") << korean << QByteArray("EUC-KR") << P::Universal << "Korean";
    QTest::newRow("Korean EUC-KR, Korean") << korean << QByteArray("EUC-KR") << P::Korean << "Korean";
    QTest::newRow("Russian x-mac-cyrillic") << russian << QByteArray("x-mac-cyrillic") << P::Universal << "Cyrillic";
    QTest::newRow("Czech x-mac-centraleurroman")
        << czech << QByteArray("x-mac-centraleurroman") << P::Universal << "Central European";
}

// An application opening a file: the prober's answer becomes the menu's choice.
void tst_VyCodecAction::proberAnswersAreCheckedInTheirScriptsSubmenu()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, encoding);
    QFETCH(VyEncodingProber::ProberType, type);
    QFETCH(QString, title);
    // Stands in for the content of a file in that encoding.
    const QByteArray bytes = QTextCodec::codecForName(encoding)->fromUnicode(text);

    VyEncodingProber prober(type);
    QCOMPARE(prober.feed(bytes), VyEncodingProber::FoundIt);
    VyCodecAction action(nullptr, true);
    // The prober's name has to match an entry exactly, as names are not matched loosely. On
    // failure the message shows which name it gave.
    QVERIFY2(action.setCurrentCodec(QString::fromLatin1(prober.encoding())), prober.encoding().constData());
    // Asks the action for the name, so a row need not say under which name the prober reports its
    // encoding.
    QVERIFY(item(action, title, action.currentCodecName())->isChecked());
    // Decoding back to the original text shows that the chosen codec fits the bytes, not just that
    // some entry was checked.
    QCOMPARE(action.currentCodec()->toUnicode(bytes), text);
}

// Supplies main() with the application object that the popups need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_VyCodecAction)
#include "tst_vycodecaction.moc"
