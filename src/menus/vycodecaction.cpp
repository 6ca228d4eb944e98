// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycodecaction.h"

#include <vycharsets.h>
#include <vylocalizedstring.h>
#include <vylogging.h>

#include <QMenu>
#include <QPointer>
#include <QTextCodec>

namespace
{
// The MIB that stands for the locale's codec in this class.
constexpr int defaultMib = 2;
// The MIB of the codecs without one of their own: it names none of them.
constexpr int sharedMib = 0;

// The first item of a script's submenu is its "Autodetect" item when it carries data.
bool isAutodetectItem(const QAction *item)
{
    // build() sets data on Autodetect items alone, so valid data tells them from encoding items.
    return item->data().isValid();
}
} // namespace

class VyCodecActionPrivate
{
public:
    explicit VyCodecActionPrivate(VyCodecAction *action)
        : q_ptr(action)
    { }

    // Fills the menu and connects the signals. It runs once, from each constructor, and the other
    // methods count on the defaultAction and currentItem it sets.
    void build(bool withAutodetect);
    void itemTriggered(QAction *item);
    // The codec \a codecName names (a codec name or a descriptive one); null, with a warning, for others.
    QTextCodec *namedCodec(const QString &codecName) const;
    // The codec of an item's text: the locale's for "Default". Found by name, not by MIB:
    // several codecs share the MIB 0.
    QTextCodec *codecOfText(const QString &text) const;
    // The script submenus, in menu order.
    QList<QMenu *> scriptMenus() const;
    // Makes \a item current and triggers it: its submenu's check mark moves, nothing is emitted.
    bool select(QAction *item);
    // Offers the encoding items of the script submenus to \a matches in menu order and selects the
    // first one it accepts. Default is not among them.
    template<typename Match>
    bool selectEncodingItem(Match matches);

    VyCodecAction *q_ptr;
    Q_DECLARE_PUBLIC(VyCodecAction)
    QAction *defaultAction = nullptr;
    // What the current...() getters read. It is not null once build() has run: select() and
    // itemTriggered() replace it with another item, and itemTriggered() turns null away.
    QAction *currentItem = nullptr;
};

void VyCodecActionPrivate::build(bool withAutodetect)
{
    Q_Q(VyCodecAction);
    q->setToolBarMode(VySelectAction::MenuMode);
    defaultAction = q->addAction(vyi18ndc("vyprefpanes5", "Encodings menu", "Default").toString());

    // Each list holds the script's name at index 0 and its encodings from index 1, so it must not
    // be empty.
    const QList<QStringList> scripts = VyCharsets::charsets()->encodingsByScript();
    for (const QStringList &encodings : scripts) {
        auto *script = new VySelectAction(encodings.at(0), q);
        script->setCheckable(true);
        const VyEncodingProber::ProberType type = VyEncodingProber::proberTypeForName(encodings.at(0));
        // A script without a prober type gets no Autodetect item, and its first item is then an
        // encoding.
        if (withAutodetect && type != VyEncodingProber::None) {
            QAction *autodetect =
                script->addAction(vyi18ndc("vyprefpanes5", "Encodings menu", "Autodetect").toString());
            // Kept as uint: itemTriggered() and currentProberType() read it back with toUInt(),
            // and setCurrentProberType() compares it with a uint.
            autodetect->setData(uint(type));
            script->menu()->addSeparator();
        }
        for (int i = 1; i < encodings.size(); ++i) {
            script->addAction(encodings.at(i));
        }
        q->addAction(script);
        QObject::connect(script, qOverload<QAction *>(&VySelectAction::triggered), q,
                         [this](QAction *item) { itemTriggered(item); });
    }
    // The signals form a chain: triggered(codec) leads to codecTriggered(), which leads to
    // codecNameTriggered(). itemTriggered() therefore emits just the first of them.
    QObject::connect(q, qOverload<QTextCodec *>(&VyCodecAction::triggered), q, &VyCodecAction::codecTriggered);
    QObject::connect(q, qOverload<VyEncodingProber::ProberType>(&VyCodecAction::triggered), q,
                     &VyCodecAction::encodingProberTriggered);
    QObject::connect(q, &VyCodecAction::codecTriggered, q, [q](QTextCodec *codec) {
        Q_EMIT q->codecNameTriggered(codec ? QString::fromUtf8(codec->name()) : QString());
    });
    // Default was added before the scripts, so it is the item at index 0.
    currentItem = defaultAction;
    q->setCurrentItem(0);
}

void VyCodecActionPrivate::itemTriggered(QAction *item)
{
    Q_Q(VyCodecAction);
    // Picking the current item again is silent. select() relies on this to trigger an item without
    // a signal.
    if (!item || item == currentItem) {
        return;
    }
    // Set before the signals, so that a slot asking for currentCodec() gets the new choice.
    currentItem = item;
    // Taken from the item before the first signal, as the item may be gone after it.
    const QString text = item->text();
    const QVariant data = item->data();
    QTextCodec *codec = codecOfText(text);
    // A receiver may delete the action: stop emitting then.
    const QPointer<VyCodecAction> guard(q);
    // An encoding item gives a codec and emits its text, then the codec. An item whose text names
    // no codec emits its prober type if it carries one, otherwise nothing.
    if (codec) {
        Q_EMIT q->triggered(text);
        if (guard) {
            Q_EMIT q->triggered(codec);
        }
    } else if (data.isValid()) {
        Q_EMIT q->triggered(VyEncodingProber::ProberType(data.toUInt()));
    }
}

QTextCodec *VyCodecActionPrivate::namedCodec(const QString &codecName) const
{
    const VyCharsets *charsets = VyCharsets::charsets();
    bool found = false;
    QTextCodec *codec = charsets->codecForName(codecName, found);
    if (!found) {
        // A descriptive name is not a codec name: it is first mapped to its encoding, and the
        // lookup sets found anew.
        codec = charsets->codecForName(charsets->encodingForName(codecName), found);
    }
    if (!found) {
        qCWarning(VYPREFPANES_LOG) << "Invalid codec name: " << codecName;
        return nullptr;
    }
    return codec;
}

QTextCodec *VyCodecActionPrivate::codecOfText(const QString &text) const
{
    // The label of Default is translated and names no codec, so it is compared before any lookup.
    return text == defaultAction->text() ? QTextCodec::codecForLocale() : namedCodec(text);
}

QList<QMenu *> VyCodecActionPrivate::scriptMenus() const
{
    Q_Q(const VyCodecAction);
    QList<QMenu *> menus;
    const QList<QAction *> actions = q->actions();
    for (QAction *action : actions) {
        // Default has no submenu and is left out here.
        if (QMenu *submenu = action->menu()) {
            menus.append(submenu);
        }
    }
    return menus;
}

bool VyCodecActionPrivate::select(QAction *item)
{
    // This must come before activate(): for an item of a script submenu, itemTriggered() then
    // finds it already current and returns. The other way round, the choice would be emitted as if
    // the user had made it.
    currentItem = item;
    item->activate(QAction::Trigger);
    return true;
}

template<typename Match>
bool VyCodecActionPrivate::selectEncodingItem(Match matches)
{
    const QList<QMenu *> menus = scriptMenus();
    for (QMenu *submenu : menus) {
        const QList<QAction *> items = submenu->actions();
        for (int i = 0; i < items.size(); ++i) {
            QAction *item = items.at(i);
            // Only index 0 can hold Autodetect, which is no encoding. The separator after it is
            // still passed to matches().
            if (i == 0 && isAutodetectItem(item)) {
                continue;
            }
            if (matches(item)) {
                return select(item);
            }
        }
    }
    return false;
}

VyCodecAction::VyCodecAction(QObject *parent, bool withAutodetect)
    : VySelectAction(parent)
    , d_ptr(new VyCodecActionPrivate(this))
{
    // The menu is built here and not in the private constructor, so that d_ptr is already set for
    // members that build() may reach.
    Q_D(VyCodecAction);
    d->build(withAutodetect);
}

VyCodecAction::VyCodecAction(const QString &text, QObject *parent, bool withAutodetect)
    : VySelectAction(text, parent)
    , d_ptr(new VyCodecActionPrivate(this))
{
    Q_D(VyCodecAction);
    d->build(withAutodetect);
}

VyCodecAction::VyCodecAction(const QIcon &icon, const QString &text, QObject *parent, bool withAutodetect)
    : VySelectAction(icon, text, parent)
    , d_ptr(new VyCodecActionPrivate(this))
{
    Q_D(VyCodecAction);
    d->build(withAutodetect);
}

VyCodecAction::~VyCodecAction() = default;

// Both Default and an unknown name give 2; only \a ok tells them apart, true for the first and
// false for the second. \a ok may be null.
int VyCodecAction::mibForName(const QString &codecName, bool *ok) const
{
    Q_D(const VyCodecAction);
    const bool isDefault = codecName == d->defaultAction->text();
    QTextCodec *codec = isDefault ? nullptr : d->namedCodec(codecName);
    if (ok) {
        *ok = isDefault || codec;
    }
    return codec ? codec->mibEnum() : defaultMib;
}

QTextCodec *VyCodecAction::codecForMib(int mib) const
{
    // Several codecs share 0, so returning one of them would be arbitrary.
    if (mib == sharedMib) {
        return nullptr;
    }
    return mib == defaultMib ? QTextCodec::codecForLocale() : QTextCodec::codecForMib(mib);
}

QTextCodec *VyCodecAction::currentCodec() const
{
    Q_D(const VyCodecAction);
    QTextCodec *codec = d->codecOfText(d->currentItem->text());
    // An Autodetect item names no codec; the locale's stands in, so callers get a usable one.
    return codec ? codec : QTextCodec::codecForLocale();
}

QString VyCodecAction::currentCodecName() const
{
    Q_D(const VyCodecAction);
    return d->currentItem->text();
}

int VyCodecAction::currentCodecMib() const
{
    return mibForName(currentCodecName());
}

VyEncodingProber::ProberType VyCodecAction::currentProberType() const
{
    Q_D(const VyCodecAction);
    const QVariant data = d->currentItem->data();
    // Items without data, which are Default and the encodings, give None.
    return data.isValid() ? VyEncodingProber::ProberType(data.toUInt()) : VyEncodingProber::None;
}

bool VyCodecAction::setCurrentCodec(QTextCodec *codec)
{
    Q_D(VyCodecAction);
    if (!codec) {
        return false;
    }
    // The object every lookup of that codec gives, so items compare by pointer.
    const VyCharsets *charsets = VyCharsets::charsets();
    QTextCodec *wanted = charsets->codecForName(QString::fromLatin1(codec->name()));
    if (!wanted) {
        wanted = codec;
    }
    // Items are compared by the codec their text resolves to, so an alias matches too. The
    // locale's codec selects its encoding item, not Default.
    return d->selectEncodingItem([&](QAction *item) { return charsets->codecForName(item->text()) == wanted; });
}

bool VyCodecAction::setCurrentCodec(const QString &codecName)
{
    Q_D(VyCodecAction);
    // The separator below Autodetect has an empty text and would match an empty name.
    if (codecName.isEmpty()) {
        return false;
    }
    return d->selectEncodingItem([&](QAction *item) { return item->text() == codecName; });
}

bool VyCodecAction::setCurrentCodec(int mib)
{
    Q_D(VyCodecAction);
    // Tested first, because codecForMib() would turn 2 into the locale's codec and the search
    // would end at an encoding item. For 0 it gives null, which the codec overload answers with
    // false.
    if (mib == defaultMib) {
        return setCurrentAction(d->defaultAction);
    }
    return setCurrentCodec(codecForMib(mib));
}

bool VyCodecAction::setCurrentProberType(VyEncodingProber::ProberType type)
{
    Q_D(VyCodecAction);
    // Universal belongs to Default, which emits that same type in actionTriggered().
    if (type == VyEncodingProber::Universal) {
        return d->select(d->defaultAction);
    }
    const QList<QMenu *> menus = d->scriptMenus();
    for (QMenu *submenu : menus) {
        const QList<QAction *> items = submenu->actions();
        // Only the first item can be Autodetect. In a menu built without Autodetect items no
        // submenu matches, and the result is false.
        if (!items.isEmpty() && items.constFirst()->data() == QVariant(uint(type))) {
            return d->select(items.constFirst());
        }
    }
    return false;
}

void VyCodecAction::actionTriggered(QAction *action)
{
    Q_D(VyCodecAction);
    // Items of the script submenus report through itemTriggered(), so only Default is answered
    // here.
    if (action != d->defaultAction) {
        return;
    }
    // A receiver of the first signal may delete this action, and the second must then not be
    // emitted.
    const QPointer<VyCodecAction> guard(this);
    Q_EMIT triggered(VyEncodingProber::Universal);
    if (guard) {
        Q_EMIT defaultItemTriggered();
    }
}
