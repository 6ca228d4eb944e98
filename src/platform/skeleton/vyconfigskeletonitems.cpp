// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigskeletonboolitem.h"
#include "vyconfigskeletoncoloritem.h"
#include "vyconfigskeletondatetimeitem.h"
#include "vyconfigskeletondoubleitem.h"
#include "vyconfigskeletonfontitem.h"
#include "vyconfigskeletonintitem.h"
#include "vyconfigskeletonstringitem.h"
#include "vyconfigskeletonstringlistitem.h"
#include "vyconfigskeletonuintitem.h"

// The one instantiation of each item template the library offers: the item headers declare
// them extern, so applications run this code and share these type informations.
template class VyConfigSkeletonGenericItem<bool>;
template class VyConfigSkeletonGenericItem<int>;
template class VyConfigSkeletonGenericItem<uint>;
template class VyConfigSkeletonGenericItem<double>;
template class VyConfigSkeletonGenericItem<QString>;
template class VyConfigSkeletonGenericItem<QStringList>;
template class VyConfigSkeletonGenericItem<QDateTime>;
template class VyConfigSkeletonGenericItem<QColor>;
template class VyConfigSkeletonGenericItem<QFont>;
// The int and uint headers declare both the generic and the bounded template extern, so each of
// these types needs a line here as well as one above. Instantiating one class template does not
// instantiate the members of another, and a missing line would show up as unresolved symbols at
// link time.
template class VyConfigSkeletonBoundedItem<int>;
template class VyConfigSkeletonBoundedItem<uint>;
template class VyConfigSkeletonBoundedItem<double>;

// The item works on the caller's variable itself, so that variable must outlive the item. Group
// comes before key, and as both are QString, swapping them compiles without complaint;
// VyCoreConfigSkeleton::addTypedItem() relies on this same order for the item types it creates.
VyConfigSkeletonBoolItem::VyConfigSkeletonBoolItem(const QString &group, const QString &key, bool &reference,
                                                   const bool &defaultValue)
    : VyConfigSkeletonGenericItem<bool>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonBoolItem::~VyConfigSkeletonBoolItem() = default;

// No limits are taken here although the base is the bounded template, so bounds have to be given
// after construction.
VyConfigSkeletonIntItem::VyConfigSkeletonIntItem(const QString &group, const QString &key, int &reference,
                                                 const int &defaultValue)
    : VyConfigSkeletonBoundedItem<int>(group, key, reference, defaultValue)
{ }

// Defined here rather than in the header: it is the only virtual function the class declares,
// which on common ABIs ties the vtable and type information to this one file.
VyConfigSkeletonIntItem::~VyConfigSkeletonIntItem() = default;

// A negative default converts silently: -1 arrives as 4294967295 where uint has 32 bits.
VyConfigSkeletonUIntItem::VyConfigSkeletonUIntItem(const QString &group, const QString &key, uint &reference,
                                                   const uint &defaultValue)
    : VyConfigSkeletonBoundedItem<uint>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonUIntItem::~VyConfigSkeletonUIntItem() = default;

// An int default such as 1 converts when this is called directly, but not through addTypedItem(),
// which deduces one type from both variable and default.
VyConfigSkeletonDoubleItem::VyConfigSkeletonDoubleItem(const QString &group, const QString &key, double &reference,
                                                       const double &defaultValue)
    : VyConfigSkeletonBoundedItem<double>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonDoubleItem::~VyConfigSkeletonDoubleItem() = default;

// VyConfigSkeletonPathItem builds on this constructor too, so changes here reach path items.
VyConfigSkeletonStringItem::VyConfigSkeletonStringItem(const QString &group, const QString &key, QString &reference,
                                                       const QString &defaultValue)
    : VyConfigSkeletonGenericItem<QString>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonStringItem::~VyConfigSkeletonStringItem() = default;

VyConfigSkeletonStringListItem::VyConfigSkeletonStringListItem(const QString &group, const QString &key,
                                                               QStringList &reference, const QStringList &defaultValue)
    : VyConfigSkeletonGenericItem<QStringList>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonStringListItem::~VyConfigSkeletonStringListItem() = default;

VyConfigSkeletonDateTimeItem::VyConfigSkeletonDateTimeItem(const QString &group, const QString &key,
                                                           QDateTime &reference, const QDateTime &defaultValue)
    : VyConfigSkeletonGenericItem<QDateTime>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonDateTimeItem::~VyConfigSkeletonDateTimeItem() = default;

// VyCoreConfigSkeleton has no creator of its own for colors or fonts; such an item goes through
// addItem(), or through addTypedItem() in a subclass.
VyConfigSkeletonColorItem::VyConfigSkeletonColorItem(const QString &group, const QString &key, QColor &reference,
                                                     const QColor &defaultValue)
    : VyConfigSkeletonGenericItem<QColor>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonColorItem::~VyConfigSkeletonColorItem() = default;

// Qt requires a QGuiApplication before a QFont is constructed, which applies to both the variable
// and the default passed here.
VyConfigSkeletonFontItem::VyConfigSkeletonFontItem(const QString &group, const QString &key, QFont &reference,
                                                   const QFont &defaultValue)
    : VyConfigSkeletonGenericItem<QFont>(group, key, reference, defaultValue)
{ }

VyConfigSkeletonFontItem::~VyConfigSkeletonFontItem() = default;
