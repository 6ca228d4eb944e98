// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QSharedDataPointer>
#include <QString>

class VyAboutPersonPrivate;

/**
 * \brief Someone an about box names: an author or someone credited, with what they did and
 * where to reach them.
 *
 * A value class (cheap to copy), made by VyAboutData::addAuthor() and addCredit().
 */
class VYPLATFORM_EXPORT VyAboutPerson
{
public:
    explicit VyAboutPerson(const QString &name = QString(), const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString());
    VyAboutPerson(const VyAboutPerson &other);
    VyAboutPerson &operator=(const VyAboutPerson &other);
    ~VyAboutPerson();

    QString name() const;
    /** What the person did ("Maintainer", "Icons"); may be empty. */
    QString task() const;
    /** An e-mail address; may be empty. */
    QString emailAddress() const;
    /** A web address (a home page); may be empty. */
    QString webAddress() const;

private:
    QSharedDataPointer<VyAboutPersonPrivate> d;
};
