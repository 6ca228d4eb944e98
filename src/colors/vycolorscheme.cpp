// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycolorscheme_p.h"

#include <vycolorutils.h>
#include <vyconfiggroup.h>
#include <vylogging.h>

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <array>
#include <optional>

namespace
{
// Computes the colors of a widget set in one palette state from a configuration and built-in
// defaults, and offers them as scheme records, single brushes, shades or a whole application
// palette. A request creates a SchemeReader on the stack; sourceOf picks the group and defaults,
// and buildColors fills a key-indexed array, first with stored or default colors, then with the
// selection tint, then with the state effects. buildRecord wraps that array in brushes for a
// VyColorScheme, while createApplicationPalette uses the arrays directly. With no configuration
// given, a per-thread one is opened from the path held in an application property, which worker
// threads read through a mutex-guarded copy.
struct Rgb
{
    quint8 red;
    quint8 green;
    quint8 blue;

    QColor toColor() const { return QColor(red, green, blue); }
};

// The entries of a set group, in the order they are read: ten set keys, then the decorations.
enum Key {
    BackgroundNormalKey,
    BackgroundAlternateKey,
    ForegroundNormalKey, // ... the eight foregrounds in ForegroundRole order
    ForegroundLinkKey = ForegroundNormalKey + VyColorScheme::ForegroundLink,
    ForegroundVisitedKey = ForegroundNormalKey + VyColorScheme::ForegroundVisited,
    DecorationFocusKey = ForegroundNormalKey + VyColorScheme::NForegroundRoles, // ... then DecorationHover
    KeyCount = DecorationFocusKey + VyColorScheme::NDecorationRoles
};
// The ten keys below this bound index a SetDefaults column; keys 10 and 11 are the decorations,
// whose defaults are the same for every set and live in decorationDefaults.
constexpr int setKeyCount = DecorationFocusKey;

// Indexed by Key, so the order here must match the enum. Moving an entry in just one of them would
// read a color from the wrong configuration key without any error.
const QString keyNames[KeyCount] = {
    QStringLiteral("BackgroundNormal"),   QStringLiteral("BackgroundAlternate"), QStringLiteral("ForegroundNormal"),
    QStringLiteral("ForegroundInactive"), QStringLiteral("ForegroundActive"),    QStringLiteral("ForegroundLink"),
    QStringLiteral("ForegroundVisited"),  QStringLiteral("ForegroundNegative"),  QStringLiteral("ForegroundNeutral"),
    QStringLiteral("ForegroundPositive"), QStringLiteral("DecorationFocus"),     QStringLiteral("DecorationHover"),
};

// Which keys a build computes: all of them for a VyColorScheme value, a few for a palette.
using KeyMask = quint16;
// Valid for keys 0 to 15, the width of KeyMask. Key 5, ForegroundLink, gives 1 << 5 = 32.
constexpr KeyMask keyBit(int key)
{
    return KeyMask(1u << key);
}
// With twelve keys this is (1 << 12) - 1 = 4095, the twelve low bits. More than sixteen keys would
// need a wider KeyMask.
constexpr KeyMask allKeys = KeyMask((1u << KeyCount) - 1);

using SetDefaults = Rgb[setKeyCount];

// Each column follows Key order: normal and alternate background, then the eight foregrounds.
// These values apply per key, so a group that stores just some of its colors takes the others from
// here.
constexpr SetDefaults viewDefaults = { { 255, 255, 255 }, { 247, 247, 247 }, { 35, 38, 41 },   { 112, 125, 138 },
                                       { 61, 174, 233 },  { 41, 128, 185 },  { 155, 89, 182 }, { 218, 68, 83 },
                                       { 246, 116, 0 },   { 39, 174, 96 } };
constexpr SetDefaults windowDefaults = { { 239, 240, 241 }, { 227, 229, 231 }, { 35, 38, 41 },   { 112, 125, 138 },
                                         { 61, 174, 233 },  { 41, 128, 185 },  { 155, 89, 182 }, { 218, 68, 83 },
                                         { 246, 116, 0 },   { 39, 174, 96 } };
constexpr SetDefaults buttonDefaults = { { 252, 252, 252 }, { 163, 212, 250 }, { 35, 38, 41 },   { 112, 125, 138 },
                                         { 61, 174, 233 },  { 41, 128, 185 },  { 155, 89, 182 }, { 218, 68, 83 },
                                         { 246, 116, 0 },   { 39, 174, 96 } };
constexpr SetDefaults selectionDefaults = { { 61, 174, 233 },  { 163, 212, 250 }, { 255, 255, 255 }, { 112, 125, 138 },
                                            { 255, 255, 255 }, { 253, 188, 75 },  { 155, 89, 182 },  { 176, 55, 69 },
                                            { 198, 92, 0 },    { 23, 104, 57 } };
constexpr SetDefaults tooltipDefaults = { { 247, 247, 247 }, { 239, 240, 241 }, { 35, 38, 41 },   { 112, 125, 138 },
                                          { 61, 174, 233 },  { 41, 128, 185 },  { 155, 89, 182 }, { 218, 68, 83 },
                                          { 246, 116, 0 },   { 39, 174, 96 } };
constexpr SetDefaults complementaryDefaults = { { 42, 46, 50 },    { 27, 30, 32 },   { 252, 252, 252 },
                                                { 161, 169, 177 }, { 61, 174, 233 }, { 29, 153, 243 },
                                                { 155, 89, 182 },  { 218, 68, 83 },  { 246, 116, 0 },
                                                { 39, 174, 96 } };
constexpr SetDefaults headerDefaults = { { 222, 224, 226 }, { 239, 240, 241 }, { 35, 38, 41 },   { 112, 125, 138 },
                                         { 61, 174, 233 },  { 41, 128, 185 },  { 155, 89, 182 }, { 218, 68, 83 },
                                         { 246, 116, 0 },   { 39, 174, 96 } };
constexpr Rgb decorationDefaults[VyColorScheme::NDecorationRoles] = { { 61, 174, 233 }, { 147, 206, 233 } };

// Group names and default columns indexed by ColorSet.
const QString colorSetGroups[VyColorScheme::NColorSets] = {
    QStringLiteral("Colors:View"),      QStringLiteral("Colors:Window"),  QStringLiteral("Colors:Button"),
    QStringLiteral("Colors:Selection"), QStringLiteral("Colors:Tooltip"), QStringLiteral("Colors:Complementary"),
    QStringLiteral("Colors:Header"),
};
// The order must match both ColorSet and colorSetGroups, since sourceOf and builtInBackground
// index it with the set's number.
const SetDefaults *const setDefaults[VyColorScheme::NColorSets] = {
    &viewDefaults,    &windowDefaults,        &buttonDefaults, &selectionDefaults,
    &tooltipDefaults, &complementaryDefaults, &headerDefaults,
};

// Fallbacks for the single entries of an effects group. Each one is used on its own when its entry
// is absent, so a partly filled group mixes stored and built-in values.
struct EffectDefaults
{
    bool enable;
    int intensityEffect;
    double intensityAmount;
    int colorEffect;
    double colorAmount;
    int contrastEffect;
    double contrastAmount;
    Rgb color;
};
constexpr EffectDefaults disabledEffectDefaults = { true, 2, 0.1, 0, 0.0, 1, 0.65, { 56, 56, 56 } };
// Enable is false here and true for the disabled state: with an empty configuration disabled
// colors are altered and inactive ones are left as they are.
constexpr EffectDefaults inactiveEffectDefaults = { false, 0, 0.0, 1, -0.9, 2, 0.25, { 112, 111, 110 } };

const QLatin1String inactiveEffectsGroup("ColorEffects:Inactive");

using ConfigPtr = QExplicitlySharedDataPointer<VySharedConfig>;

// The colors of one set in one state in key order, as a build computes them.
using SchemeColors = std::array<QColor, KeyCount>;

// Guards the use of SchemeReader::effects, which has slots for these two states only and would
// file any other state under the inactive one.
bool hasStateEffects(QPalette::ColorGroup state)
{
    return state == QPalette::Disabled || state == QPalette::Inactive;
}

// Reads each entry of a configuration at most once for all the schemes built from it in
// one call (an application palette builds thirteen), and only the entries a build needs.
// Lives on the stack of that call.
class SchemeReader
{
public:
    explicit SchemeReader(ConfigPtr config)
        : m_config(std::move(config))
    { }
    // The resolved groups point into the reader itself.
    Q_DISABLE_COPY(SchemeReader)

    qreal contrast()
    {
        // An unset optional means "not read yet". Reading on first use spares palette adjustments
        // and partial builds the entries they never ask for.
        if (!m_contrast) {
            m_contrast = VyColorScheme::contrastF(m_config);
        }
        return *m_contrast;
    }

    // The effects of the disabled or the inactive state.
    const ColorEffects &effects(QPalette::ColorGroup state)
    {
        std::optional<ColorEffects> &effects = m_effects[state == QPalette::Disabled ? 0 : 1];
        if (!effects) {
            effects.emplace(state, m_config);
        }
        return *effects;
    }

    // Inactive selections show window colors unless "ColorEffects:Inactive" says otherwise.
    bool changeSelectionColor()
    {
        if (!m_changeSelection) {
            const VyConfigGroup inactiveEffects(m_config, QString(inactiveEffectsGroup));
            // ChangeSelectionColor falls back to Enable, and Enable to true in this place. An
            // empty group therefore gives true, although ColorEffects takes the inactive effects
            // as off by default; Enable=false alone gives false.
            const bool enabled = inactiveEffects.readEntry(QStringLiteral("Enable"), true);
            m_changeSelection = inactiveEffects.readEntry(QStringLiteral("ChangeSelectionColor"), enabled);
        }
        return *m_changeSelection;
    }

    // The color \a key stores in the group of \a set (for \a inactive, in its nested "Inactive"
    // group if that exists); invalid where the key is missing or unreadable.
    const QColor &stored(VyColorScheme::ColorSet set, bool inactive, int key)
    {
        // The returned reference points into the reader's own cache. It stays valid for the
        // reader's lifetime, also when later calls load other groups, because the cache slots
        // never move.
        CachedGroup &group = cachedGroup(set, inactive);
        if (!(group.read & keyBit(key))) {
            // A missing entry is cached as an invalid color. The bit in read, not the color's
            // validity, records that the lookup was done, so absent keys are not looked up again.
            group.colors[key] = group.group.readEntry(keyNames[key], QColor());
            group.read |= keyBit(key);
        }
        return group.colors[key];
    }

private:
    struct CachedGroup
    {
        explicit CachedGroup(const VyConfigGroup &configGroup)
            : group(configGroup)
        { }

        VyConfigGroup group;
        SchemeColors colors;
        KeyMask read = 0;
    };

    CachedGroup &cachedGroup(VyColorScheme::ColorSet set, bool inactive)
    {
        // The set must lie between 0 and NColorSets - 1, as it indexes the arrays unchecked.
        // sourceOf ensures this by replacing other values with View.
        CachedGroup *&resolved = m_resolved[set][inactive];
        if (resolved) {
            return *resolved;
        }
        std::optional<CachedGroup> &slot = m_groups[set][inactive];
        if (!inactive) {
            resolved = &slot.emplace(VyConfigGroup(m_config, colorSetGroups[set]));
            return *resolved;
        }
        // The nested group is opened from the outer one, so the outer group is resolved first
        // through the same cache.
        const VyConfigGroup nested(&cachedGroup(set, false).group, QStringLiteral("Inactive"));
        // Without a nested group the inactive entry points at the outer group's cache, so both
        // states share the colors already read. A nested group that exists is used alone: a key
        // that comes back invalid from it goes on to defaultColor, not to the outer group.
        resolved = nested.exists() ? &slot.emplace(nested) : &cachedGroup(set, false);
        return *resolved;
    }

    ConfigPtr m_config;
    std::optional<qreal> m_contrast;
    std::optional<ColorEffects> m_effects[2];
    std::optional<bool> m_changeSelection;
    // Indexed by set and by "inactive": the group read, and where that resolved to.
    std::optional<CachedGroup> m_groups[VyColorScheme::NColorSets][2];
    // Points into m_groups, null until first resolved. For an inactive set it may point at the
    // slot of the same set's outer group, which is why a copied reader would refer to the wrong
    // object.
    CachedGroup *m_resolved[VyColorScheme::NColorSets][2] = {};
};

// Where a set in a state reads its colors: a group, its defaults, and an optional tint.
struct SetSource
{
    // These initial values are also the fallback for an invalid set: sourceOf then returns the
    // struct untouched, and the build goes on with the View group and its defaults.
    VyColorScheme::ColorSet group = VyColorScheme::View;
    const SetDefaults *defaults = &viewDefaults;
    // Headers take their defaults from the window group first.
    bool windowFallback = false;
    std::optional<QColor> tint;
};

// Declared ahead because the functions call each other: buildColors, sourceOf, selectionSource and
// buildColors again. The recursion ends after one level, as the inner call asks for the active
// state, for which selectionSource returns at once.
SchemeColors buildColors(QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &reader, KeyMask keys);

// Selected items of an inactive window may show the window colors tinted toward the selection.
SetSource selectionSource(QPalette::ColorGroup state, SchemeReader &reader)
{
    SetSource source;
    // The test order matters: ChangeSelectionColor is read only for the inactive state. Active
    // selections use the Selection group, and so do inactive ones when the setting is false;
    // disabled ones fall through to the window colors and get no tint.
    if (state == QPalette::Active || (state == QPalette::Inactive && !reader.changeSelectionColor())) {
        source.group = VyColorScheme::Selection;
        source.defaults = &selectionDefaults;
        return source;
    }
    source.group = VyColorScheme::Window;
    source.defaults = &windowDefaults;
    if (state == QPalette::Inactive) {
        // Built for the active state, so the tint is the selection background before any state
        // effect. The one-key mask keeps this inner build to a single color.
        const SchemeColors activeSelection =
            buildColors(QPalette::Active, VyColorScheme::Selection, reader, keyBit(BackgroundNormalKey));
        source.tint = activeSelection[BackgroundNormalKey];
    }
    return source;
}

SetSource sourceOf(QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &reader)
{
    SetSource source;
    switch (set) {
    case VyColorScheme::Selection:
        return selectionSource(state, reader);
    case VyColorScheme::Header:
        source.windowFallback = true;
        break;
    case VyColorScheme::NColorSets:
        qCWarning(VYPREFPANES_LOG)
            << "ColorSet::NColorSets is not a valid color set value to pass to VyColorScheme::VyColorScheme";
        return source;
    default:
        // NColorSets itself has its own case above, so the comparison only has to catch larger and
        // negative values that were cast to the enum. Without it such a value would index
        // setDefaults out of bounds.
        if (set < 0 || set > VyColorScheme::NColorSets) {
            qCWarning(VYPREFPANES_LOG) << "VyColorScheme: invalid color set" << int(set) << "- using View";
            return source;
        }
        break;
    }
    source.group = set;
    source.defaults = setDefaults[set];
    return source;
}

// The built-in default of \a key; for headers, what the window group stores comes first.
QColor defaultColor(const SetSource &source, int key, SchemeReader &reader)
{
    // Headers look in their own group first, then here in the window group, then in
    // headerDefaults. If neither group stores BackgroundNormal the header gets 222, 224, 226. The
    // outer window group is asked even for an inactive header; its nested group is not consulted.
    if (source.windowFallback) {
        const QColor &window = reader.stored(VyColorScheme::Window, false, key);
        if (window.isValid()) {
            return window;
        }
    }
    // Key 10 maps to decorationDefaults[0] and key 11 to decorationDefaults[1]; lower keys index
    // the set's column directly.
    const Rgb &rgb = key < setKeyCount ? (*source.defaults)[key] : decorationDefaults[key - setKeyCount];
    return rgb.toColor();
}

// The colors of \a keys (the normal background always) of \a set in \a state; the others stay invalid.
SchemeColors buildColors(QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &reader, KeyMask keys)
{
    // Text effects and tints are computed against the normal background.
    keys |= keyBit(BackgroundNormalKey);
    const SetSource source = sourceOf(state, set, reader);
    const bool inactive = state == QPalette::Inactive;
    SchemeColors colors;
    for (int key = 0; key < KeyCount; ++key) {
        if (keys & keyBit(key)) {
            // An unreadable entry counts as a missing one, since both come back invalid. Each key
            // falls back by itself.
            const QColor &stored = reader.stored(source.group, inactive, key);
            colors[key] = stored.isValid() ? stored : defaultColor(source, key, reader);
        }
    }
    // Only the two backgrounds move toward the selection color; text keeps the window colors. This
    // has to come before the effects, so that text contrast is worked out against the tinted
    // background.
    if (source.tint) {
        for (int key : { BackgroundNormalKey, BackgroundAlternateKey }) {
            if (keys & keyBit(key)) {
                colors[key] = VyColorUtils::tint(colors[key], *source.tint, 0.4);
            }
        }
    }
    if (hasStateEffects(state)) {
        // Text and decorations are altered against the normal background before it changes itself.
        const ColorEffects &effects = reader.effects(state);
        // A copy, so that the reference color for text stays the same whatever is written to the
        // array afterwards.
        const QColor background = colors[BackgroundNormalKey];
        for (int key = ForegroundNormalKey; key < KeyCount; ++key) {
            if (keys & keyBit(key)) {
                colors[key] = effects.color(colors[key], background);
            }
        }
        // Backgrounds go through the one-argument overload, which has no contrast step, as there
        // is nothing behind them to blend with.
        for (int key : { BackgroundNormalKey, BackgroundAlternateKey }) {
            if (keys & keyBit(key)) {
                colors[key] = effects.color(colors[key]);
            }
        }
    }
    return colors;
}

// A complete record; the caller hands it to a VyColorScheme, which owns it.
VyColorSchemePrivate *buildRecord(QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &reader)
{
    // A record needs every key because callers may ask it for any role, and the background tints
    // below read the foregrounds as well.
    const SchemeColors colors = buildColors(state, set, reader, allKeys);
    auto *d = new VyColorSchemePrivate;
    d->contrast = reader.contrast();
    for (int role = 0; role < VyColorScheme::NForegroundRoles; ++role) {
        d->foreground[role] = QBrush(colors[ForegroundNormalKey + role]);
    }
    for (int role = 0; role < VyColorScheme::NDecorationRoles; ++role) {
        d->decoration[role] = QBrush(colors[DecorationFocusKey + role]);
    }
    const QColor normal = colors[BackgroundNormalKey];
    d->background[VyColorScheme::BackgroundNormal] = QBrush(normal);
    d->background[VyColorScheme::BackgroundAlternate] = QBrush(colors[BackgroundAlternateKey]);
    // BackgroundActive..BackgroundPositive: the normal background tinted toward
    // ForegroundActive..ForegroundPositive.
    for (int role = VyColorScheme::BackgroundActive; role < VyColorScheme::NBackgroundRoles; ++role) {
        // Relies on matching background and foreground roles having equal numbers from
        // BackgroundActive on. Both colors have already passed the state effects, so the tint is
        // not altered a second time.
        d->background[role] = QBrush(VyColorUtils::tint(normal, colors[ForegroundNormalKey + role], 0.3));
    }
    return d;
}

// Lets a constructor pass a temporary reader, which lives until the record is complete. Inside,
// the named parameter is an lvalue, so the call goes to the overload above and does not recurse.
VyColorSchemePrivate *buildRecord(QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &&reader)
{
    return buildRecord(state, set, reader);
}

template<typename Role>
int checkedRole(Role role, int count)
{
    // Any value outside the range becomes role 0, so a bad cast from a caller yields the first
    // brush instead of reading past the array.
    return role >= 0 && role < count ? role : 0;
}

// The three groups are filled one by one, since the colors of a set can differ in each state.
const QPalette::ColorGroup paletteStates[] = { QPalette::Active, QPalette::Inactive, QPalette::Disabled };

const char schemePathProperty[] = "VYRA_COLOR_SCHEME_PATH";

// Schemes are built on worker threads while the GUI thread may set the application
// property, whose value the setter frees: other threads read a copy under a mutex, which
// this filter on the application object refreshes on the GUI thread at every change.
class SchemePathMirror : public QObject
{
public:
    explicit SchemePathMirror(QCoreApplication *application)
        : QObject(application)
    {
        // The first copy is taken here because a property set before the filter is installed would
        // send it no event.
        refresh(application);
        application->installEventFilter(this);
    }
    // As a child of the application the mirror dies with it. Clearing the copy keeps worker
    // threads from getting the path of an application that no longer exists.
    ~SchemePathMirror() override { store(QString()); }

    static QString path()
    {
        const QMutexLocker locker(&mutex());
        return copy();
    }

    // Installs the mirror on the application, once; from the GUI thread only.
    static void install()
    {
        // The guarded pointer turns null when the application deletes the mirror, so a later
        // application object in the same process gets a new one. The pointer itself has no lock,
        // hence the rule about the calling thread.
        static QPointer<SchemePathMirror> installed;
        QCoreApplication *application = QCoreApplication::instance();
        if (!installed && application && QThread::currentThread() == application->thread()) {
            installed = new SchemePathMirror(application);
        }
    }

protected:
    // Filters every event of the GUI thread: only the property's change is looked at.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees events of other objects too, so the receiver is
        // compared with the parent. Qt sends this event after the change, so refresh reads the new
        // value; removing the property stores an empty path.
        if (event->type() == QEvent::DynamicPropertyChange && watched == parent()
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == schemePathProperty) {
            refresh(watched);
        }
        // Returning false lets the event go on to its receiver; returning true would swallow it.
        return false;
    }

private:
    static void refresh(const QObject *application) { store(application->property(schemePathProperty).toString()); }
    static void store(const QString &path)
    {
        const QMutexLocker locker(&mutex());
        copy() = path;
    }
    static QMutex &mutex()
    {
        // Function-local statics are initialized on first use, and thread-safely, so neither the
        // mutex nor the string depends on the initialization order of other files.
        static QMutex theMutex;
        return theMutex;
    }
    static QString &copy()
    {
        static QString theCopy;
        return theCopy;
    }
};

// From the start of every application, so that worker threads find the path from the first.
void installSchemePathMirror()
{
    SchemePathMirror::install();
}
// Qt runs the function from the QCoreApplication constructor, before the program has a chance to
// start workers that need the path.
Q_COREAPP_STARTUP_FUNCTION(installSchemePathMirror)

// The path of the active scheme file; empty for the application's own settings.
QString activeSchemePath()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        return QString();
    }
    // Dynamic properties have no locking of their own, so just the application's thread reads the
    // property itself; others get the mirrored copy.
    if (QThread::currentThread() != application->thread()) {
        return SchemePathMirror::path();
    }
    SchemePathMirror::install();
    return application->property(schemePathProperty).toString();
}

// What an application palette shows of a set: the normal colors, and links of views.
constexpr KeyMask paletteKeys = keyBit(BackgroundNormalKey) | keyBit(ForegroundNormalKey);
// Bits 0, 1, 2, 5 and 6, which makes 103. Keys outside the mask stay invalid in the array, so a
// palette role that starts to use another key needs its bit added here or in paletteKeys.
constexpr KeyMask viewPaletteKeys =
    paletteKeys | keyBit(BackgroundAlternateKey) | keyBit(ForegroundLinkKey) | keyBit(ForegroundVisitedKey);
} // namespace

QColor builtInBackground(VyColorScheme::ColorSet set)
{
    // The range check comes first because the set is used as an index. Only the built-in column is
    // consulted, so a stored scheme has no influence on the result.
    const SetDefaults &defaults = set >= 0 && set < VyColorScheme::NColorSets ? *setDefaults[set] : viewDefaults;
    return defaults[BackgroundNormalKey].toColor();
}

QExplicitlySharedDataPointer<VySharedConfig> defaultColorSchemeConfig()
{
    // One configuration is kept per thread, so this cache needs no lock. The path is compared on
    // every call: after the property changes, each thread opens the new file at its next call,
    // while readers and callers that hold the old pointer keep using it.
    thread_local ConfigPtr cached;
    const QString path = activeSchemePath();
    if (!cached || cached->name() != path) {
        cached = VySharedConfig::openConfig(path, VyConfig::FullConfig, QStandardPaths::GenericConfigLocation);
    }
    return cached;
}

ColorEffects::ColorEffects(QPalette::ColorGroup state, const QExplicitlySharedDataPointer<VySharedConfig> &config)
{
    const EffectDefaults *defaults = nullptr;
    QString groupName;
    if (state == QPalette::Disabled) {
        defaults = &disabledEffectDefaults;
        groupName = QStringLiteral("ColorEffects:Disabled");
    } else if (state == QPalette::Inactive) {
        defaults = &inactiveEffectDefaults;
        groupName = inactiveEffectsGroup;
    } else {
        // States other than disabled and inactive leave the members at their initial values, as
        // does a group whose Enable is false below.
        return;
    }
    const VyConfigGroup group(config ? config : defaultColorSchemeConfig(), groupName);
    if (!group.readEntry(QStringLiteral("Enable"), defaults->enable)) {
        return;
    }
    m_intensityEffect = group.readEntry(QStringLiteral("IntensityEffect"), defaults->intensityEffect);
    m_colorEffect = group.readEntry(QStringLiteral("ColorEffect"), defaults->colorEffect);
    m_contrastEffect = group.readEntry(QStringLiteral("ContrastEffect"), defaults->contrastEffect);
    m_intensityAmount = group.readEntry(QStringLiteral("IntensityAmount"), defaults->intensityAmount);
    m_colorAmount = group.readEntry(QStringLiteral("ColorAmount"), defaults->colorAmount);
    m_contrastAmount = group.readEntry(QStringLiteral("ContrastAmount"), defaults->contrastAmount);
    // Depends on the numeric order of the color effects: below ColorDesaturate the Color entry is
    // not read and m_color keeps its initial value.
    if (m_colorEffect >= ColorDesaturate) {
        m_color = group.readEntry(QStringLiteral("Color"), defaults->color.toColor());
    }
}

QBrush ColorEffects::brush(const QBrush &background) const
{
    // Works on the brush's color alone, so the result is a solid brush; a gradient, texture or
    // pattern is lost.
    return QBrush(color(background.color()));
}

QBrush ColorEffects::brush(const QBrush &foreground, const QBrush &background) const
{
    return QBrush(color(foreground.color(), background.color()));
}

QColor ColorEffects::color(const QColor &background) const
{
    QColor color = background;
    // Intensity comes first and the color effect then works on its result, so swapping the two
    // switches would change the colors. A number that matches no case skips that step, which lets
    // odd configuration values pass without harm to the other one.
    switch (m_intensityEffect) {
    case IntensityShade:
        color = VyColorUtils::shade(color, m_intensityAmount, 0.0);
        break;
    case IntensityDarken:
        color = VyColorUtils::darken(color, m_intensityAmount, 1.0);
        break;
    case IntensityLighten:
        color = VyColorUtils::lighten(color, m_intensityAmount, 1.0);
        break;
    default:
        break;
    }
    switch (m_colorEffect) {
    case ColorDesaturate:
        // Darkens by nothing and only passes a third argument derived from the amount: 0.25 gives
        // 0.75, 0 gives 1.0, and a negative amount such as -0.9 gives 1.9.
        color = VyColorUtils::darken(color, 0.0, 1.0 - m_colorAmount);
        break;
    case ColorFade:
        color = VyColorUtils::mix(color, m_color, m_colorAmount);
        break;
    case ColorTint:
        color = VyColorUtils::tint(color, m_color, m_colorAmount);
        break;
    default:
        break;
    }
    return color;
}

QColor ColorEffects::color(const QColor &foreground, const QColor &background) const
{
    // Text is first blended with the background, by 0.65 in the disabled defaults, and the blend
    // then goes through the intensity and color effects. The background must be the unaltered one,
    // or it would carry those effects twice.
    switch (m_contrastEffect) {
    case ContrastFade:
        return color(VyColorUtils::mix(foreground, background, m_contrastAmount));
    case ContrastTint:
        return color(VyColorUtils::tint(foreground, background, m_contrastAmount));
    default:
        return color(foreground);
    }
}

VyColorScheme::VyColorScheme(QPalette::ColorGroup state, ColorSet set,
                             QExplicitlySharedDataPointer<VySharedConfig> config)
    : VyColorScheme(buildRecord(state, set, SchemeReader(config ? config : defaultColorSchemeConfig())))
{ }

VyColorScheme::VyColorScheme(VyColorSchemePrivate *record)
    : d(record)
{ }

VyColorScheme::VyColorScheme(const VyColorScheme &other) = default;
VyColorScheme &VyColorScheme::operator=(const VyColorScheme &other) = default;
VyColorScheme::VyColorScheme(VyColorScheme &&other) noexcept = default;
VyColorScheme &VyColorScheme::operator=(VyColorScheme &&other) noexcept = default;
VyColorScheme::~VyColorScheme() = default;

QBrush VyColorScheme::background(BackgroundRole role) const
{
    // A scheme without a record gives an empty brush; with one, an out-of-range role gives that of
    // role 0.
    return d ? d->background[checkedRole(role, NBackgroundRoles)] : QBrush();
}

QBrush VyColorScheme::foreground(ForegroundRole role) const
{
    return d ? d->foreground[checkedRole(role, NForegroundRoles)] : QBrush();
}

QBrush VyColorScheme::decoration(DecorationRole role) const
{
    return d ? d->decoration[checkedRole(role, NDecorationRoles)] : QBrush();
}

bool VyColorScheme::operator==(const VyColorScheme &other) const
{
    // Equal pointers settle the cheap case and also make two schemes without a record equal. After
    // that, a single missing record means unequal, and only then are the brushes compared.
    if (d == other.d) {
        return true;
    }
    if (!d || !other.d || d->contrast != other.d->contrast) {
        return false;
    }
    return std::equal(std::begin(d->foreground), std::end(d->foreground), std::begin(other.d->foreground))
        && std::equal(std::begin(d->background), std::end(d->background), std::begin(other.d->background))
        && std::equal(std::begin(d->decoration), std::end(d->decoration), std::begin(other.d->decoration));
}

int VyColorScheme::contrast()
{
    return VyConfigGroup(defaultColorSchemeConfig(), QStringLiteral("Vyra")).readEntry(QStringLiteral("contrast"), 7);
}

qreal VyColorScheme::contrastF(const QExplicitlySharedDataPointer<VySharedConfig> &config)
{
    const VyConfigGroup group(config ? config : defaultColorSchemeConfig(), QStringLiteral("Vyra"));
    // Scales the stored integer to the range shade works with: the default 7 becomes 0.7 and 10
    // becomes 1.0. Larger values are not limited here but in shade.
    return 0.1 * group.readEntry(QStringLiteral("contrast"), 7);
}

QColor VyColorScheme::shade(ShadeRole role) const
{
    // Uses the contrast kept in the record, so the result fits the configuration the scheme was
    // built from even if the default one has changed since.
    return shade(background().color(), role, d ? d->contrast : contrastF(), 0.0);
}

QColor VyColorScheme::shade(const QColor &color, ShadeRole role)
{
    // Looks up the contrast in the default configuration on each call; code that shades many
    // colors does better to read it once and pass it, as createApplicationPalette does.
    return shade(color, role, contrastF(), 0.0);
}

QColor VyColorScheme::shade(const QColor &color, ShadeRole role, qreal contrast, qreal chroma)
{
    // Keeps the formulas within their range: a stored contrast of 15 arrives as 1.5 and is used as
    // 1.0.
    const qreal c = std::clamp(contrast, -1.0, 1.0);
    const qreal y = VyColorUtils::luma(color);
    // Near black there is no room to go darker, so at ordinary contrast all roles lighten. With
    // contrast 0.7 the amounts are 0.715 for light, 0.45 for midlight and shadow, 0.30 for dark
    // and 0.15 for mid.
    if (y < 0.006) {
        switch (role) {
        case ShadeLight:
            return VyColorUtils::shade(color, 0.05 + 0.95 * c, chroma);
        case ShadeMid:
            return VyColorUtils::shade(color, 0.01 + 0.20 * c, chroma);
        case ShadeDark:
            return VyColorUtils::shade(color, 0.02 + 0.40 * c, chroma);
        default: // ShadeMidlight and ShadeShadow
            return VyColorUtils::shade(color, 0.03 + 0.60 * c, chroma);
        }
    }
    // Near white the reverse holds and all roles darken: with contrast 0.7 midlight gets -0.16,
    // light and mid -0.32, dark -0.48 and shadow -0.73.
    if (y > 0.93) {
        switch (role) {
        case ShadeMidlight:
            return VyColorUtils::shade(color, -0.02 - 0.20 * c, chroma);
        case ShadeDark:
            return VyColorUtils::shade(color, -0.06 - 0.60 * c, chroma);
        case ShadeShadow:
            return VyColorUtils::shade(color, -0.10 - 0.90 * c, chroma);
        default: // ShadeLight and ShadeMid
            return VyColorUtils::shade(color, -0.04 - 0.40 * c, chroma);
        }
    }
    // In between, the amounts grow with luma. For y = 0.5 and contrast 0.7, light is 0.325 *
    // 0.775, about 0.252, and dark is -0.5 * 0.795, about -0.398. Midlight then takes 0.325 of
    // light and mid 0.425 of dark, so both stay nearer to the base color.
    const qreal light = (0.05 + 0.55 * y) * (0.25 + 0.75 * c);
    const qreal dark = -y * (0.55 + 0.35 * c);
    switch (role) {
    case ShadeLight:
        return VyColorUtils::shade(color, light, chroma);
    case ShadeMidlight:
        return VyColorUtils::shade(color, (0.15 + 0.35 * (1 - y)) * light, chroma);
    case ShadeMid:
        return VyColorUtils::shade(color, (0.35 + 0.15 * y) * dark, chroma);
    case ShadeDark:
        return VyColorUtils::shade(color, dark, chroma);
    default:
        // The shadow starts from the dark shade and darkens it again, by 0.65 for y = 0.5, so it
        // follows any change to the dark formula.
        return VyColorUtils::darken(VyColorUtils::shade(color, dark, chroma), 0.5 + 0.3 * y, 1.0);
    }
}

void VyColorScheme::adjustBackground(QPalette &palette, BackgroundRole role, QPalette::ColorRole color, ColorSet set,
                                     QExplicitlySharedDataPointer<VySharedConfig> config)
{
    // One reader serves the three states, so entries they have in common are read once. Each pass
    // builds a full record and drops it after taking a single brush.
    SchemeReader reader(config ? config : defaultColorSchemeConfig());
    for (QPalette::ColorGroup state : paletteStates) {
        palette.setBrush(state, color, VyColorScheme(buildRecord(state, set, reader)).background(role));
    }
}

void VyColorScheme::adjustForeground(QPalette &palette, ForegroundRole role, QPalette::ColorRole color, ColorSet set,
                                     QExplicitlySharedDataPointer<VySharedConfig> config)
{
    SchemeReader reader(config ? config : defaultColorSchemeConfig());
    for (QPalette::ColorGroup state : paletteStates) {
        palette.setBrush(state, color, VyColorScheme(buildRecord(state, set, reader)).foreground(role));
    }
}

bool VyColorScheme::isColorSetSupported(const QExplicitlySharedDataPointer<VySharedConfig> &config, ColorSet set)
{
    // A null configuration gives false here and is not replaced by the default one. The range test
    // guards the index into colorSetGroups.
    if (!config || set < 0 || set >= NColorSets) {
        return false;
    }
    return config->hasGroup(colorSetGroups[set]);
}

QPalette VyColorScheme::createApplicationPalette(const QExplicitlySharedDataPointer<VySharedConfig> &config)
{
    QPalette palette;
    // Shared by the tooltip build and the four sets in three states, thirteen builds in all; an
    // inactive selection may add a small one for its tint.
    SchemeReader reader(config ? config : defaultColorSchemeConfig());
    // Only the roles the palette shows are computed; tooltips look the same in every state.
    const SchemeColors tooltip = buildColors(QPalette::Active, Tooltip, reader, paletteKeys);
    const QBrush tooltipBase(tooltip[BackgroundNormalKey]);
    const QBrush tooltipText(tooltip[ForegroundNormalKey]);
    const qreal contrast = reader.contrast();
    for (QPalette::ColorGroup state : paletteStates) {
        const SchemeColors view = buildColors(state, View, reader, viewPaletteKeys);
        const SchemeColors window = buildColors(state, Window, reader, paletteKeys);
        const SchemeColors button = buildColors(state, Button, reader, paletteKeys);
        // Selection depends on the state beyond the effects: when disabled, and by default when
        // inactive, Highlight and HighlightedText come from the window colors.
        const SchemeColors selection = buildColors(state, Selection, reader, paletteKeys);
        const QColor &windowBackground = window[BackgroundNormalKey];

        palette.setColor(state, QPalette::WindowText, window[ForegroundNormalKey]);
        palette.setColor(state, QPalette::Window, windowBackground);
        palette.setColor(state, QPalette::Base, view[BackgroundNormalKey]);
        palette.setColor(state, QPalette::Text, view[ForegroundNormalKey]);
        palette.setColor(state, QPalette::Button, button[BackgroundNormalKey]);
        palette.setColor(state, QPalette::ButtonText, button[ForegroundNormalKey]);
        palette.setColor(state, QPalette::Highlight, selection[BackgroundNormalKey]);
        palette.setColor(state, QPalette::HighlightedText, selection[ForegroundNormalKey]);
        palette.setBrush(state, QPalette::ToolTipBase, tooltipBase);
        palette.setBrush(state, QPalette::ToolTipText, tooltipText);
        // The bevel shades derive from the window background after its state effects, so a
        // disabled window gets shades that match its altered color.
        palette.setColor(state, QPalette::Light, shade(windowBackground, ShadeLight, contrast, 0.0));
        palette.setColor(state, QPalette::Midlight, shade(windowBackground, ShadeMidlight, contrast, 0.0));
        palette.setColor(state, QPalette::Mid, shade(windowBackground, ShadeMid, contrast, 0.0));
        palette.setColor(state, QPalette::Dark, shade(windowBackground, ShadeDark, contrast, 0.0));
        palette.setColor(state, QPalette::Shadow, shade(windowBackground, ShadeShadow, contrast, 0.0));
        // These three roles read keys that only viewPaletteKeys contains; taken from the window,
        // button or selection arrays they would be invalid colors.
        palette.setColor(state, QPalette::AlternateBase, view[BackgroundAlternateKey]);
        palette.setColor(state, QPalette::Link, view[ForegroundLinkKey]);
        palette.setColor(state, QPalette::LinkVisited, view[ForegroundVisitedKey]);
    }
    return palette;
}
