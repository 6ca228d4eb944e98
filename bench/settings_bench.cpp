// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The settings search over a dialog of 40 pages and 1,000 settings: building its index,
// and keystrokes through the real search field (filter, page list, marks). Each budget is
// printed beside its figure.
#include "settingssearchindex_p.h"

#include <vyconfigdialog.h>
#include <vyconfigdialogmanager.h>
#include <vycoreconfigskeleton.h>
#include <vypagewidgetitem.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <random>

namespace
{
constexpr int pageCount = 40;
constexpr int settingsPerPage = 25;

const char *const words[] = {
    "tab",     "width",    "indent",  "spaces",  "automatic", "save",     "interval", "minutes", "font",
    "size",    "line",     "numbers", "wrap",    "word",      "cursor",   "blink",    "theme",   "color",
    "proxy",   "host",     "port",    "timeout", "retry",     "cache",    "history",  "limit",   "spell",
    "check",   "language", "toolbar", "icons",   "menu",      "shortcut", "bracket",  "match",   "highlight",
    "current", "scroll",   "margin",  "show",    "hide",      "preview",  "encoding", "default", "backup",
    "folder",  "session",  "restore", "window",  "split",     "view",     "print",    "header",  "footer",
};
constexpr int wordCount = int(sizeof(words) / sizeof(words[0]));

QString phrase(std::mt19937 &random, int length)
{
    QStringList parts;
    for (int i = 0; i < length; ++i) {
        parts.append(QString::fromLatin1(words[random() % wordCount]));
    }
    QString text = parts.join(QLatin1Char(' '));
    text[0] = text.at(0).toUpper();
    return text;
}

/**
 * A shown settings dialog with the search on: 40 pages of 25 settings each, spin boxes,
 * check boxes, line edits and combo boxes, every one with a label, a tool tip, and every
 * fourth with a What's This text; half of the skeleton items have a label of their own.
 */
class LargeDialog
{
public:
    LargeDialog()
        : m_skeleton(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                     + QStringLiteral("/settingsbenchrc"))
    {
        std::mt19937 random(2026);
        m_skeleton.setCurrentGroup(QStringLiteral("General"));
        dialog = std::make_unique<VyConfigDialog>(nullptr, QStringLiteral("bench"), &m_skeleton);
        for (int p = 0; p < pageCount; ++p) {
            auto *page = new QWidget;
            auto *form = new QFormLayout(page);
            for (int s = 0; s < settingsPerPage; ++s) {
                addSetting(form, page, QStringLiteral("Setting%1x%2").arg(p).arg(s), s % 4, random);
            }
            dialog->addPage(page, phrase(random, 1 + p % 2), QString(), phrase(random, 3));
        }
        dialog->setSearchEnabled(true);
        dialog->resize(800, 600);
        dialog->show();
        QCoreApplication::processEvents();
        field = dialog->findChild<QLineEdit *>(QStringLiteral("vy_configdialog_search"));
        field->setFocus();
    }

    double typeMilliseconds(QChar c)
    {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(field, c.toLatin1());
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(end - start).count();
    }
    void clear()
    {
        field->clear();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<VyConfigDialog> dialog;
    QLineEdit *field = nullptr;

private:
    void addSetting(QFormLayout *form, QWidget *page, const QString &name, int kind, std::mt19937 &random)
    {
        VyConfigSkeletonItem *item = nullptr;
        QWidget *widget = nullptr;
        switch (kind) {
        case 0:
            item = m_skeleton.addItemInt(name, m_ints.emplace_back(0));
            widget = new QSpinBox(page);
            break;
        case 1:
            item = m_skeleton.addItemBool(name, m_bools.emplace_back(false));
            widget = new QCheckBox(phrase(random, 3), page);
            break;
        case 2:
            item = m_skeleton.addItemString(name, m_strings.emplace_back());
            widget = new QLineEdit(page);
            break;
        default: {
            item = m_skeleton.addItemInt(name, m_ints.emplace_back(0));
            auto *combo = new QComboBox(page);
            combo->addItems({ phrase(random, 1), phrase(random, 1), phrase(random, 1) });
            widget = combo;
            break;
        }
        }
        if (random() % 2) {
            item->setLabel(phrase(random, 2 + int(random() % 2)));
        }
        item->setToolTip(phrase(random, 6 + int(random() % 5)));
        if (random() % 4 == 0) {
            item->setWhatsThis(phrase(random, 20));
        }
        widget->setObjectName(QStringLiteral("vycfg_") + name);
        if (kind == 1) {
            form->addRow(widget);
        } else {
            form->addRow(phrase(random, 2) + QLatin1Char(':'), widget);
        }
    }

    VyCoreConfigSkeleton m_skeleton;
    // The skeleton's variables; a deque keeps them where they are as it grows.
    std::deque<int> m_ints;
    std::deque<bool> m_bools;
    std::deque<QString> m_strings;
};

// Made once the application exists, gone before it goes.
std::unique_ptr<LargeDialog> s_largeDialog;

LargeDialog &largeDialog()
{
    if (!s_largeDialog) {
        s_largeDialog = std::make_unique<LargeDialog>();
    }
    return *s_largeDialog;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Reading every setting's texts: what the first use after a change of pages or language costs.
void BM_BuildSettingsSearchIndex(benchmark::State &state)
{
    const LargeDialog &large = largeDialog();
    const QList<VyConfigDialogManager *> found = large.dialog->findChildren<VyConfigDialogManager *>();
    const QList<const VyConfigDialogManager *> managers(found.cbegin(), found.cend());
    SettingsSearchIndex index;
    for (auto _ : state) {
        index.build(large.dialog->pages(), managers);
        benchmark::DoNotOptimize(index.settings().size());
    }
    state.counters["settings"] = double(index.settings().size());
    state.counters["pages"] = double(index.pages().size());
    state.SetLabel("budget: <= 10 ms");
}

// Queries a user types, letter by letter: words, initials, two terms, a miss.
const QStringList session { QStringLiteral("tab width"), QStringLiteral("autosave"),  QStringLiteral("proxy"),
                            QStringLiteral("lnum"),      QStringLiteral("font size"), QStringLiteral("zqx"),
                            QStringLiteral("spell"),     QStringLiteral("hl cur") };

// Every keystroke through the field: matching, the page list, the current page and its marks.
void BM_KeystrokeInSettingsSearch(benchmark::State &state)
{
    LargeDialog &large = largeDialog();
    large.clear();
    std::vector<double> keystrokes;
    for (auto _ : state) {
        double total = 0;
        int typed = 0;
        for (const QString &query : session) {
            for (const QChar c : query) {
                const double ms = large.typeMilliseconds(c);
                keystrokes.push_back(ms);
                total += ms;
                ++typed;
            }
            large.clear();
        }
        state.SetIterationTime(total / 1000.0 / typed); // the time column: the mean keystroke
    }
    state.counters["median_ms"] = median(keystrokes);
    state.counters["max_ms"] = keystrokes.empty() ? 0 : *std::max_element(keystrokes.cbegin(), keystrokes.cend());
    state.counters["keystrokes"] = double(keystrokes.size());
    state.SetLabel("budget: <= 4 ms (max)");
}

QtMessageHandler s_previousHandler = nullptr;

// The offscreen platform warns about every window feature it lacks; those lines say
// nothing about the search and would bury the figures.
void dropOffscreenPluginNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        s_previousHandler(type, context, message);
    }
}
} // namespace

BENCHMARK(BM_BuildSettingsSearchIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeInSettingsSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    s_previousHandler = qInstallMessageHandler(dropOffscreenPluginNoise);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the skeleton's file is a throw-away one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_largeDialog.reset();
    return 0;
}
