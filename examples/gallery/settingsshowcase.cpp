// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "gallerysettingsdialog.h"
#include "showcaserecorder.h"
#include "showcases.h"

#include <vyconfigdialog.h>
#include <vyconfigdialogmanager.h>
#include <vyconfigskeleton.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
// The editor settings of the gallery; the variables live as long as the skeleton.
class EditorSettings : public VyConfigSkeleton
{
public:
    explicit EditorSettings(QObject *parent = nullptr)
        : VyConfigSkeleton(QStringLiteral("vygallerysettingsrc"), parent)
    {
        // The group is set before the items are added, so that they are filed under it. The member
        // initialisers have already run by now, so the variables passed below hold valid values.
        setCurrentGroup(QStringLiteral("Editor"));
        auto *fontSizeItem = addItemInt(QStringLiteral("FontSize"), fontSize, 10);
        // The limits enclose both the default of 10 and the 14 that the showcase sets later.
        fontSizeItem->setMinValue(6);
        fontSizeItem->setMaxValue(32);
        fontSizeItem->setToolTip(QStringLiteral("Point size of the text"));
        addItemBool(QStringLiteral("LineNumbers"), lineNumbers, true);
        addItemInt(QStringLiteral("WrapMode"), wrapMode, 1);
        addItemInt(QStringLiteral("Theme"), theme, 0);
        addItemString(QStringLiteral("UserName"), userName, QStringLiteral("Anonymous"));
    }

    // The starting values repeat the defaults given to the items above, so the two places have to
    // be changed together.
    int fontSize = 10;
    bool lineNumbers = true;
    int wrapMode = 1;
    int theme = 0;
    QString userName;
};

// Network settings in a file of their own, for the page with its own skeleton.
class NetworkSettings : public VyConfigSkeleton
{
public:
    explicit NetworkSettings(QObject *parent = nullptr)
        : VyConfigSkeleton(QStringLiteral("vygallerynetworkrc"), parent)
    {
        setCurrentGroup(QStringLiteral("Proxy"));
        addItemString(QStringLiteral("ProxyHost"), proxyHost, QString());
        // The range covers the valid TCP port numbers without 0.
        auto *portItem = addItemInt(QStringLiteral("ProxyPort"), proxyPort, 8080);
        portItem->setMinValue(1);
        portItem->setMaxValue(65535);
    }

    QString proxyHost;
    int proxyPort = 8080;
};

// Ties a widget to a setting through its object name: "FontSize" becomes "vycfg_FontSize". The
// name has to be spelled like the item in the skeleton. The widget comes back with its own type,
// so the call fits inside an addRow().
template<typename W>
W *named(W *widget, const char *setting)
{
    widget->setObjectName(QLatin1String("vycfg_") + QLatin1String(setting));
    return widget;
}

// The page has no parent yet; it is passed straight to the dialog's addPage().
QWidget *editorPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->addRow(QStringLiteral("&Font size:"), named(new QSpinBox(page), "FontSize"));
    // The empty label keeps the check box in the column of the fields.
    form->addRow(QString(), named(new QCheckBox(QStringLiteral("Show &line numbers"), page), "LineNumbers"));
    // The group box carries the setting's name, not the single radio buttons, as the setting is
    // one number for the whole choice.
    auto *wrap = named(new QGroupBox(QStringLiteral("Line wrapping"), page), "WrapMode");
    auto *wrapLayout = new QVBoxLayout(wrap);
    for (const QString &text :
         { QStringLiteral("&No wrapping"), QStringLiteral("At &word boundaries"), QStringLiteral("&Anywhere") }) {
        // Only their order links the buttons to the numbers of WrapMode, so a new choice belongs
        // at the end.
        wrapLayout->addWidget(new QRadioButton(text, wrap));
    }
    form->addRow(wrap);
    return page;
}

QWidget *appearancePage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto *theme = named(new QComboBox(page), "Theme");
    // As with the wrapping choices, the entries carry no value besides their position.
    theme->addItems({ QStringLiteral("Light"), QStringLiteral("Dark"), QStringLiteral("High contrast") });
    form->addRow(QStringLiteral("&Theme:"), theme);
    form->addRow(QStringLiteral("&Your name:"), named(new QLineEdit(page), "UserName"));
    return page;
}

// Its widgets are named after items of NetworkSettings, so the page has to be added together with
// that skeleton.
QWidget *networkPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->addRow(QStringLiteral("Proxy &host:"), named(new QLineEdit(page), "ProxyHost"));
    form->addRow(QStringLiteral("Proxy &port:"), named(new QSpinBox(page), "ProxyPort"));
    return page;
}

} // namespace

VyConfigDialog *createGallerySettingsDialog()
{
    auto *editor = new EditorSettings;
    auto *network = new NetworkSettings;
    auto *dialog = new VyConfigDialog(nullptr, QStringLiteral("gallery-settings"), editor);
    dialog->addPage(editorPage(), QStringLiteral("General"), QStringLiteral("preferences-other"),
                    QStringLiteral("Editor behaviour"));
    dialog->addPage(appearancePage(), QStringLiteral("Appearance"), QStringLiteral("preferences-desktop-theme"),
                    QStringLiteral("Looks and name"));
    dialog->addPage(networkPage(), network, QStringLiteral("Network"), QStringLiteral("network-wired"),
                    QStringLiteral("Proxy, stored in a file of its own"));
    // The dialog owns the skeletons; as its last children they outlive its pages and managers.
    editor->setParent(dialog);
    network->setParent(dialog);

    // Values the user chose earlier, none at its default (they stay in memory: nothing is saved).
    editor->fontSize = 14;
    editor->lineNumbers = false;
    editor->wrapMode = 2;
    editor->theme = 1;
    editor->userName = QStringLiteral("Ada");
    network->proxyHost = QStringLiteral("proxy.example.org");
    network->proxyPort = 3128;

    // Settings not at their default are marked, and drawn so without a style sheet.
    dialog->setDefaultsIndicatorsVisible(true);
    dialog->setDefaultsIndicatorsStyled(true);
    dialog->setSearchEnabled(true);
    dialog->resize(640, 400);
    return dialog;
}

void showSettings(ShowcaseRecorder &recorder)
{
    VyConfigDialog *dialog = createGallerySettingsDialog();
    recorder.keep(dialog);
    dialog->show(); // the first show loads the widgets from the skeletons
    recorder.snapshot(dialog, QStringLiteral("settings-dialog"));
    dialog->setCurrentPage(dialog->pages().at(1));
    recorder.snapshot(dialog, QStringLiteral("settings-dialog-appearance"));
    dialog->setCurrentPage(dialog->pages().at(0));

    // The search keeps the pages with a match and marks what it found, inside the marks of
    // values not at their default.
    auto *search = dialog->findChild<QLineEdit *>(QStringLiteral("vy_configdialog_search"));
    search->setText(QStringLiteral("line"));
    recorder.snapshot(dialog, QStringLiteral("settings-dialog-search"));
    search->setText(QStringLiteral("printer"));
    recorder.snapshot(dialog, QStringLiteral("settings-dialog-search-none"));
    search->clear();

    dialog->buttonBox()->button(QDialogButtonBox::RestoreDefaults)->click();
    QApplication::processEvents(); // the managers report their changes once the event loop turns
    recorder.snapshot(dialog, QStringLiteral("settings-dialog-defaults"));
}
