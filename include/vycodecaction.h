// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vyencodingprober.h>
#include <vyselectaction.h>

#include <QScopedPointer>

class QTextCodec;
class VyCodecActionPrivate;

/**
 * \brief A menu action for choosing the text encoding of a document.
 *
 * The menu starts with "Default" (the locale's encoding, MIB 2 throughout this class),
 * followed by one submenu per writing system listing its encodings, optionally headed by
 * "Autodetect" for the scripts the encoding prober knows. The menu is built once.
 *
 * Choosing an encoding emits, in this order, triggered(const QString &) (of the base),
 * triggered(QTextCodec *), codecTriggered() and codecNameTriggered(); choosing the current
 * encoding again emits nothing. "Autodetect" emits triggered(VyEncodingProber::ProberType)
 * and encodingProberTriggered(); "Default" emits them with the type Universal, then
 * defaultItemTriggered().
 */
class VYPREFPANES_EXPORT VyCodecAction : public VySelectAction
{
    Q_OBJECT
    Q_PROPERTY(QString codecName READ currentCodecName WRITE setCurrentCodec)
    Q_PROPERTY(int codecMib READ currentCodecMib)

public:
    explicit VyCodecAction(QObject *parent, bool withAutodetect = false);
    VyCodecAction(const QString &text, QObject *parent, bool withAutodetect = false);
    VyCodecAction(const QIcon &icon, const QString &text, QObject *parent, bool withAutodetect = false);
    ~VyCodecAction() override;

    /**
     * The MIB of the encoding \a codecName (a codec name or a descriptive name); 2 for
     * "Default". An unknown name gives 2, sets \a ok to false and logs a warning.
     */
    int mibForName(const QString &codecName, bool *ok = nullptr) const;
    /**
     * The locale's codec for 2; null for 0, the MIB that the codecs without a number of
     * their own share (ICU's "windows-949", "x-mac-cyrillic"...); else
     * QTextCodec::codecForMib(\a mib).
     */
    QTextCodec *codecForMib(int mib) const;

    /** The codec named by the item chosen last (the locale's for "Default", before any choice). */
    QTextCodec *currentCodec() const;
    /** The text of the item chosen last. */
    QString currentCodecName() const;
    /** mibForName() of the item chosen last. */
    int currentCodecMib() const;
    /** The detection type of the item chosen last; None unless it is an "Autodetect" item. */
    VyEncodingProber::ProberType currentProberType() const;

    /**
     * Checks the first encoding item whose codec is \a codec and makes it current, without
     * signals. False when no item matches (and for null).
     */
    bool setCurrentCodec(QTextCodec *codec);
    /** The same for the item named exactly \a codecName. */
    bool setCurrentCodec(const QString &codecName);
    /**
     * For 2 checks "Default" without changing currentCodecName() and without signals;
     * otherwise setCurrentCodec(codecForMib(\a mib)), so 0 matches nothing: select the
     * codecs without a MIB of their own by name or by codec.
     */
    bool setCurrentCodec(int mib);
    /**
     * For Universal makes "Default" current and triggers it (with its signals); for a
     * script's type checks that script's "Autodetect" item, without signals.
     */
    bool setCurrentProberType(VyEncodingProber::ProberType type);

    using VySelectAction::triggered;

Q_SIGNALS:
    /** An encoding was chosen: the codec of that name. */
    void triggered(QTextCodec *codec);
    /** Follows every triggered(QTextCodec *) with the same codec. */
    void codecTriggered(QTextCodec *codec);
    /** Automatic detection was chosen: Universal for "Default", else the script's type. */
    void triggered(VyEncodingProber::ProberType type);
    /** Follows every triggered(VyEncodingProber::ProberType) with the same type. */
    void encodingProberTriggered(VyEncodingProber::ProberType type);
    /** Follows codecTriggered() with the codec's name. */
    void codecNameTriggered(const QString &name);
    /** "Default" was chosen. */
    void defaultItemTriggered();

protected Q_SLOTS:
    /** "Default" was chosen in the top-level menu; the base's signals are not emitted. */
    void actionTriggered(QAction *action) override;

private:
    Q_DISABLE_COPY(VyCodecAction)
    QScopedPointer<VyCodecActionPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyCodecAction)
};
