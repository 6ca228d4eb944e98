// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

// The creators of the commands that bring their own dialog.
#include "vystandardaction_p.h"

#include <vyaboutdata.h>
#include <vyaboutdialog.h>
#include <vyaboutvyradialog.h>
#include <vylanguagedialog.h>
#include <vylocalizedstring.h>
#include <vylogging.h>
#include <vyreportbugdialog.h>
#include <vyshortcutsdialog.h>

#include <QAction>
#include <QApplication>
#include <QPointer>

namespace VyStandardAction
{
namespace
{
// Connects \a action to open the dialog \a make builds; a further trigger while it is open
// raises it. The dialog deletes itself when closed, and goes with the action at the latest.
template<typename Make>
QAction *opensDialog(QAction *action, Make make)
{
    if (!action) {
        return nullptr; // the action collection it was handed to deleted it
    }
    QObject::connect(action, &QAction::triggered, action, [action, make, open = QPointer<QDialog>()]() mutable {
        if (!open) {
            open = make();
            if (!open) {
                return;
            }
            open->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(action, &QObject::destroyed, open.data(), &QObject::deleteLater);
        }
        open->show();
        open->raise();
        open->activateWindow();
    });
    return action;
}
} // namespace

QAction *keyBindings(QWidget *window, QObject *parent)
{
    const bool activeWindow = !window;
    return opensDialog(
        _k_createInternal(KeyBindings, parent), [activeWindow, target = QPointer<QWidget>(window)]() -> QDialog * {
            QWidget *over = activeWindow ? QApplication::activeWindow() : target.data();
            if (!over) {
                qCWarning(VYPREFPANES_LOG)
                    << "Not configuring shortcuts:" << (activeWindow ? "no window is active" : "the window is gone");
                return nullptr;
            }
            auto *dialog = new VyShortcutsDialog(over);
            dialog->addCollection(over);
            return dialog;
        });
}

// The dialogs below open over the action's parent; an action the application took over
// may outlive it, and then opens its dialog on its own.
QAction *switchApplicationLanguage(QWidget *parent)
{
    return opensDialog(_k_createInternal(SwitchApplicationLanguage, parent),
                       [over = QPointer<QWidget>(parent)] { return new VyLanguageDialog(over); });
}

QAction *aboutApp(QWidget *parent)
{
    return opensDialog(_k_createInternal(AboutApp, parent),
                       [over = QPointer<QWidget>(parent)] { return new VyAboutDialog(over); });
}

QAction *aboutVyra(QWidget *parent)
{
    return opensDialog(_k_createInternal(AboutVyra, parent),
                       [over = QPointer<QWidget>(parent)] { return new VyAboutVyraDialog(over); });
}

QAction *reportBug(QWidget *parent)
{
    QAction *action = _k_createInternal(ReportBug, parent);
    const VyAboutData aboutData = VyAboutData::applicationData();
    if (action && !VyReportBugDialog::reportUrl(aboutData).isValid()) {
        action->setEnabled(false);
        action->setToolTip(vyi18ndc("vyprefpanes5", "@info", "%1 does not say where to report bugs.")
                               .subs(aboutData.displayName())
                               .toString());
    }
    return opensDialog(action, [over = QPointer<QWidget>(parent)] { return new VyReportBugDialog(over); });
}
} // namespace VyStandardAction
