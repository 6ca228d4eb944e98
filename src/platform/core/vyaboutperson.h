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
 * A value class (cheap to copy; moves allocate nothing, and an object
 * moved from stays usable), made by VyAboutData::addAuthor() and addCredit().
 */
class VYPLATFORM_EXPORT VyAboutPerson
{
public:
    explicit VyAboutPerson(const QString &name = QString(), const QString &task = QString(),
                           const QString &emailAddress = QString(), const QString &webAddress = QString());
    VyAboutPerson(const VyAboutPerson &other);
    VyAboutPerson(VyAboutPerson &&other) noexcept;
    VyAboutPerson &operator=(const VyAboutPerson &other);
    VyAboutPerson &operator=(VyAboutPerson &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~VyAboutPerson();

    void swap(VyAboutPerson &other) noexcept { d.swap(other.d); }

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

Q_DECLARE_SHARED(VyAboutPerson)
