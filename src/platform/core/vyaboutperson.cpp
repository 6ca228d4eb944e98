// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyaboutperson.h"

#include "vyshareddata_p.h"

// Keeps a person's four strings in one reference-counted block that copies of the value share; the
// constructor fills it, and no method shown changes the strings afterwards.
class VyAboutPersonPrivate : public QSharedData
{
public:
    QString name;
    QString task;
    QString emailAddress;
    QString webAddress;
};

VyAboutPerson::VyAboutPerson(const QString &name, const QString &task, const QString &emailAddress,
                             const QString &webAddress)
    : d(new VyAboutPersonPrivate)
{
    d->name = name;
    d->task = task;
    d->emailAddress = emailAddress;
    d->webAddress = webAddress;
}

// Defaulted here, where the private class is complete: QSharedDataPointer needs its definition to
// count references and delete the block.
VyAboutPerson::VyAboutPerson(const VyAboutPerson &other) = default;
// Steals the block and leaves other with a null d, which its getters then pass to vyReadData().
VyAboutPerson::VyAboutPerson(VyAboutPerson &&other) noexcept = default;
VyAboutPerson &VyAboutPerson::operator=(const VyAboutPerson &other) = default;
VyAboutPerson::~VyAboutPerson() = default;

QString VyAboutPerson::name() const
{
    return vyReadData(d).name;
}

QString VyAboutPerson::task() const
{
    return vyReadData(d).task;
}

QString VyAboutPerson::emailAddress() const
{
    return vyReadData(d).emailAddress;
}

QString VyAboutPerson::webAddress() const
{
    return vyReadData(d).webAddress;
}
