// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QDialog>
#include <QScopedPointer>
#include <QStringList>

class VyLanguageDialogPrivate;

/**
 * \brief The dialog behind "Configure Language...": the application's language and the
 * languages to fall back on, stored for the next start.
 *
 * A primary language and, in order, fallback languages for the texts the primary one
 * lacks, each picked from the installed languages (VyLanguageButton). OK stores the
 * choice in the application's configuration, group "Locale", key "Language", as a
 * colon-separated list like the LANGUAGE variable, and says that it takes effect at the
 * next start; Restore Defaults goes back to the system's language (the entry is removed).
 * The application applies the stored choice with applyStoredLanguages() before it
 * creates its windows.
 */
class VYPREFPANES_EXPORT VyLanguageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VyLanguageDialog(QWidget *parent = nullptr);
    ~VyLanguageDialog() override;

    /** The languages the dialog shows, primary first. */
    QStringList languages() const;

    /**
     * The stored languages, most wanted first; empty when none is stored. Codes that are
     * not language codes ("de", "pt_BR", "sr@latin") are left out.
     */
    static QStringList storedLanguages();
    /**
     * Makes the stored languages those of every later translation, through
     * VyLocalizedString::setLanguages(). Call it once, before the first window is built;
     * returns false, changing nothing, when no language is stored.
     */
    static bool applyStoredLanguages();

public Q_SLOTS:
    /**
     * Stores the languages shown; when they changed, says so before the dialog closes. When
     * they cannot be stored, says that instead and stays open.
     */
    void accept() override;

private:
    Q_DISABLE_COPY(VyLanguageDialog)
    QScopedPointer<VyLanguageDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyLanguageDialog)
};
