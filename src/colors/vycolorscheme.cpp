#include "vycolorscheme_p.h"

#include <vycolorutils.h>
#include <vyconfiggroup.h>
#include <vylogging.h>

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

namespace
{
struct Rgb
{
    quint8 red;
    quint8 green;
    quint8 blue;

    QColor toColor() const { return QColor(red, green, blue); }
};

// The ten colors a set group holds, in the order the keys are read.
constexpr int setKeyCount = 10;
using SetDefaults = Rgb[setKeyCount];

const QLatin1String setKeys[setKeyCount] = {
    QLatin1String("BackgroundNormal"),   QLatin1String("BackgroundAlternate"), QLatin1String("ForegroundNormal"),
    QLatin1String("ForegroundInactive"), QLatin1String("ForegroundActive"),    QLatin1String("ForegroundLink"),
    QLatin1String("ForegroundVisited"),  QLatin1String("ForegroundNegative"),  QLatin1String("ForegroundNeutral"),
    QLatin1String("ForegroundPositive"),
};
constexpr int backgroundNormalKey = 0;
constexpr int backgroundAlternateKey = 1;
constexpr int firstForegroundKey = 2;

const QLatin1String decorationKeys[VyColorScheme::NDecorationRoles] = {
    QLatin1String("DecorationFocus"),
    QLatin1String("DecorationHover"),
};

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

// Group names indexed by ColorSet.
const QLatin1String colorSetGroups[VyColorScheme::NColorSets] = {
    QLatin1String("Colors:View"),      QLatin1String("Colors:Window"),  QLatin1String("Colors:Button"),
    QLatin1String("Colors:Selection"), QLatin1String("Colors:Tooltip"), QLatin1String("Colors:Complementary"),
    QLatin1String("Colors:Header"),
};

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
constexpr EffectDefaults inactiveEffectDefaults = { false, 0, 0.0, 1, -0.9, 2, 0.25, { 112, 111, 110 } };

const QLatin1String inactiveEffectsGroup("ColorEffects:Inactive");

using ConfigPtr = QExplicitlySharedDataPointer<VySharedConfig>;

// What a scheme configuration stores for one group: the ten set colors, then the two
// decorations; invalid where a key is missing or unreadable.
using StoredColors = std::array<QColor, setKeyCount + VyColorScheme::NDecorationRoles>;

QColor orDefault(const QColor &stored, const QColor &fallback)
{
    return stored.isValid() ? stored : fallback;
}

// Reads each entry of a configuration once for all the schemes built from it in one call
// (an application palette builds thirteen). Lives on the stack of that call.
class SchemeReader
{
public:
    explicit SchemeReader(ConfigPtr config)
        : m_config(std::move(config))
    { }

    qreal contrast()
    {
        if (!m_contrast) {
            m_contrast = VyColorScheme::contrastF(m_config);
        }
        return *m_contrast;
    }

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
            const bool enabled = inactiveEffects.readEntry(QStringLiteral("Enable"), true);
            m_changeSelection = inactiveEffects.readEntry(QStringLiteral("ChangeSelectionColor"), enabled);
        }
        return *m_changeSelection;
    }

    // The group's colors; for \a inactive, those of its nested "Inactive" group if that exists.
    const StoredColors &colors(QLatin1String group, bool inactive)
    {
        for (const CachedGroup &cached : m_groups) {
            if (cached.name == group && cached.inactive == inactive) {
                return cached.colors;
            }
        }
        const VyConfigGroup outer(m_config, QString(group));
        const VyConfigGroup nested(&outer, QStringLiteral("Inactive"));
        if (inactive && !nested.exists()) {
            return colors(group, false);
        }
        CachedGroup cached { group, inactive, readColors(inactive ? nested : outer) };
        m_groups.push_back(std::move(cached));
        return m_groups.back().colors;
    }

private:
    static StoredColors readColors(const VyConfigGroup &group)
    {
        StoredColors colors;
        for (int i = 0; i < setKeyCount; ++i) {
            colors[i] = group.readEntry(QString(setKeys[i]), QColor());
        }
        for (int i = 0; i < VyColorScheme::NDecorationRoles; ++i) {
            colors[setKeyCount + i] = group.readEntry(QString(decorationKeys[i]), QColor());
        }
        return colors;
    }

    struct CachedGroup
    {
        QLatin1String name;
        bool inactive;
        StoredColors colors;
    };

    ConfigPtr m_config;
    std::optional<qreal> m_contrast;
    std::optional<ColorEffects> m_effects[2];
    std::optional<bool> m_changeSelection;
    // A handful of groups at most: a list beats a hash. A deque keeps references stable.
    std::deque<CachedGroup> m_groups;
};

// What a set and a state read: the group, its defaults and an optional tint.
struct SetSource
{
    QLatin1String group;
    QColor colors[setKeyCount];
    QColor decorations[VyColorScheme::NDecorationRoles];
    QBrush tint;
};

void copyDefaults(const SetDefaults &defaults, QColor (&colors)[setKeyCount])
{
    std::transform(std::begin(defaults), std::end(defaults), std::begin(colors),
                   [](const Rgb &rgb) { return rgb.toColor(); });
}

// Stored colors where there are any, the source's defaults elsewhere.
void applyStored(SetSource &source, const StoredColors &stored)
{
    for (int i = 0; i < setKeyCount; ++i) {
        source.colors[i] = orDefault(stored[i], source.colors[i]);
    }
    for (int i = 0; i < VyColorScheme::NDecorationRoles; ++i) {
        source.decorations[i] = orDefault(stored[setKeyCount + i], source.decorations[i]);
    }
}

void useSet(SetSource &source, VyColorScheme::ColorSet set, const SetDefaults &defaults)
{
    source.group = colorSetGroups[set];
    copyDefaults(defaults, source.colors);
}

// Schemes used only inside this file for a few roles may skip the six derived backgrounds.
enum class DerivedBackgrounds { Computed, Skipped };

void buildScheme(VyColorSchemePrivate &d, QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &reader,
                 DerivedBackgrounds derived);

// Selected items of an inactive window may show the window colors tinted toward the selection.
void useSelectionSet(SetSource &source, QPalette::ColorGroup state, SchemeReader &reader)
{
    if (state == QPalette::Active || (state == QPalette::Inactive && !reader.changeSelectionColor())) {
        useSet(source, VyColorScheme::Selection, selectionDefaults);
        return;
    }
    useSet(source, VyColorScheme::Window, windowDefaults);
    if (state == QPalette::Inactive) {
        VyColorSchemePrivate activeSelection;
        buildScheme(activeSelection, QPalette::Active, VyColorScheme::Selection, reader, DerivedBackgrounds::Skipped);
        source.tint = activeSelection.background[VyColorScheme::BackgroundNormal];
    }
}

// Headers without a group of their own show the window colors.
void useHeaderSet(SetSource &source, SchemeReader &reader)
{
    copyDefaults(headerDefaults, source.colors);
    applyStored(source, reader.colors(colorSetGroups[VyColorScheme::Window], false));
    source.group = colorSetGroups[VyColorScheme::Header];
}

SetSource sourceOf(QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &reader)
{
    SetSource source;
    std::transform(std::begin(decorationDefaults), std::end(decorationDefaults), std::begin(source.decorations),
                   [](const Rgb &rgb) { return rgb.toColor(); });
    switch (set) {
    case VyColorScheme::View:
        useSet(source, set, viewDefaults);
        break;
    case VyColorScheme::Window:
        useSet(source, set, windowDefaults);
        break;
    case VyColorScheme::Button:
        useSet(source, set, buttonDefaults);
        break;
    case VyColorScheme::Selection:
        useSelectionSet(source, state, reader);
        break;
    case VyColorScheme::Tooltip:
        useSet(source, set, tooltipDefaults);
        break;
    case VyColorScheme::Complementary:
        useSet(source, set, complementaryDefaults);
        break;
    case VyColorScheme::Header:
        useHeaderSet(source, reader);
        break;
    case VyColorScheme::NColorSets:
        qCWarning(VYPREFPANES_LOG)
            << "ColorSet::NColorSets is not a valid color set value to pass to VyColorScheme::VyColorScheme";
        useSet(source, VyColorScheme::View, viewDefaults);
        break;
    default:
        qCWarning(VYPREFPANES_LOG) << "VyColorScheme: invalid color set" << int(set) << "- using View";
        useSet(source, VyColorScheme::View, viewDefaults);
        break;
    }
    return source;
}

void applyTint(VyColorSchemePrivate &d, const QBrush &tint)
{
    if (tint == QBrush()) {
        return;
    }
    for (int role : { VyColorScheme::BackgroundNormal, VyColorScheme::BackgroundAlternate }) {
        d.background[role] = QBrush(VyColorUtils::tint(d.background[role].color(), tint.color(), 0.4));
    }
}

// Text and decorations are altered against the normal background before it changes itself.
void applyStateEffects(VyColorSchemePrivate &d, const ColorEffects &effects)
{
    const QBrush background = d.background[VyColorScheme::BackgroundNormal];
    for (QBrush &foreground : d.foreground) {
        foreground = effects.brush(foreground, background);
    }
    for (QBrush &decoration : d.decoration) {
        decoration = effects.brush(decoration, background);
    }
    for (int role : { VyColorScheme::BackgroundNormal, VyColorScheme::BackgroundAlternate }) {
        d.background[role] = effects.brush(d.background[role]);
    }
}

void computeDerivedBackgrounds(VyColorSchemePrivate &d)
{
    const QColor normal = d.background[VyColorScheme::BackgroundNormal].color();
    const struct
    {
        VyColorScheme::BackgroundRole background;
        VyColorScheme::ForegroundRole foreground;
    } derived[] = {
        { VyColorScheme::BackgroundActive, VyColorScheme::ForegroundActive },
        { VyColorScheme::BackgroundLink, VyColorScheme::ForegroundLink },
        { VyColorScheme::BackgroundVisited, VyColorScheme::ForegroundVisited },
        { VyColorScheme::BackgroundNegative, VyColorScheme::ForegroundNegative },
        { VyColorScheme::BackgroundNeutral, VyColorScheme::ForegroundNeutral },
        { VyColorScheme::BackgroundPositive, VyColorScheme::ForegroundPositive },
    };
    for (const auto &pair : derived) {
        d.background[pair.background] = QBrush(VyColorUtils::tint(normal, d.foreground[pair.foreground].color(), 0.3));
    }
}

void buildScheme(VyColorSchemePrivate &d, QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &reader,
                 DerivedBackgrounds derived)
{
    SetSource source = sourceOf(state, set, reader);
    applyStored(source, reader.colors(source.group, state == QPalette::Inactive));
    d.contrast = reader.contrast();

    for (int role = 0; role < VyColorScheme::NForegroundRoles; ++role) {
        d.foreground[role] = QBrush(source.colors[firstForegroundKey + role]);
    }
    d.background[VyColorScheme::BackgroundNormal] = QBrush(source.colors[backgroundNormalKey]);
    d.background[VyColorScheme::BackgroundAlternate] = QBrush(source.colors[backgroundAlternateKey]);
    for (int role = 0; role < VyColorScheme::NDecorationRoles; ++role) {
        d.decoration[role] = QBrush(source.decorations[role]);
    }

    applyTint(d, source.tint);
    if (state != QPalette::Active) {
        applyStateEffects(d, reader.effects(state));
    }
    if (derived == DerivedBackgrounds::Computed) {
        computeDerivedBackgrounds(d);
    }
}

// A new record; the caller hands it to a VyColorScheme, which owns it.
VyColorSchemePrivate *buildRecord(QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &reader,
                                  DerivedBackgrounds derived = DerivedBackgrounds::Computed)
{
    auto *d = new VyColorSchemePrivate;
    buildScheme(*d, state, set, reader, derived);
    return d;
}

VyColorSchemePrivate *buildRecord(QPalette::ColorGroup state, VyColorScheme::ColorSet set, SchemeReader &&reader)
{
    return buildRecord(state, set, reader);
}

template<typename Role>
int checkedRole(Role role, int count)
{
    return role >= 0 && role < count ? role : 0;
}

const QPalette::ColorGroup paletteStates[] = { QPalette::Active, QPalette::Inactive, QPalette::Disabled };
} // namespace

QExplicitlySharedDataPointer<VySharedConfig> defaultColorSchemeConfig()
{
    thread_local ConfigPtr cached;
    const QCoreApplication *application = QCoreApplication::instance();
    const QString path = application ? application->property("VYRA_COLOR_SCHEME_PATH").toString() : QString();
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
    if (m_colorEffect >= ColorDesaturate) {
        m_color = group.readEntry(QStringLiteral("Color"), defaults->color.toColor());
    }
}

QBrush ColorEffects::brush(const QBrush &background) const
{
    QColor color = background.color();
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
    return QBrush(color);
}

QBrush ColorEffects::brush(const QBrush &foreground, const QBrush &background) const
{
    QColor color = foreground.color();
    switch (m_contrastEffect) {
    case ContrastFade:
        color = VyColorUtils::mix(color, background.color(), m_contrastAmount);
        break;
    case ContrastTint:
        color = VyColorUtils::tint(color, background.color(), m_contrastAmount);
        break;
    default:
        break;
    }
    return brush(QBrush(color));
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
    return 0.1 * group.readEntry(QStringLiteral("contrast"), 7);
}

QColor VyColorScheme::shade(ShadeRole role) const
{
    return shade(background().color(), role, d ? d->contrast : contrastF(), 0.0);
}

QColor VyColorScheme::shade(const QColor &color, ShadeRole role)
{
    return shade(color, role, contrastF(), 0.0);
}

QColor VyColorScheme::shade(const QColor &color, ShadeRole role, qreal contrast, qreal chroma)
{
    const qreal c = std::clamp(contrast, -1.0, 1.0);
    const qreal y = VyColorUtils::luma(color);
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
        return VyColorUtils::darken(VyColorUtils::shade(color, dark, chroma), 0.5 + 0.3 * y, 1.0);
    }
}

void VyColorScheme::adjustBackground(QPalette &palette, BackgroundRole role, QPalette::ColorRole color, ColorSet set,
                                     QExplicitlySharedDataPointer<VySharedConfig> config)
{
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
    if (!config || set < 0 || set >= NColorSets) {
        return false;
    }
    return config->hasGroup(colorSetGroups[set]);
}

QPalette VyColorScheme::createApplicationPalette(const QExplicitlySharedDataPointer<VySharedConfig> &config)
{
    QPalette palette;
    SchemeReader reader(config ? config : defaultColorSchemeConfig());
    // These schemes never leave this function, and no derived background enters the palette.
    const auto skip = DerivedBackgrounds::Skipped;
    const VyColorScheme tooltip(buildRecord(QPalette::Active, Tooltip, reader, skip));
    for (QPalette::ColorGroup state : paletteStates) {
        const VyColorScheme view(buildRecord(state, View, reader, skip));
        const VyColorScheme window(buildRecord(state, Window, reader, skip));
        const VyColorScheme button(buildRecord(state, Button, reader, skip));
        const VyColorScheme selection(buildRecord(state, Selection, reader, skip));

        palette.setBrush(state, QPalette::WindowText, window.foreground());
        palette.setBrush(state, QPalette::Window, window.background());
        palette.setBrush(state, QPalette::Base, view.background());
        palette.setBrush(state, QPalette::Text, view.foreground());
        palette.setBrush(state, QPalette::Button, button.background());
        palette.setBrush(state, QPalette::ButtonText, button.foreground());
        palette.setBrush(state, QPalette::Highlight, selection.background());
        palette.setBrush(state, QPalette::HighlightedText, selection.foreground());
        palette.setBrush(state, QPalette::ToolTipBase, tooltip.background());
        palette.setBrush(state, QPalette::ToolTipText, tooltip.foreground());
        palette.setBrush(state, QPalette::Light, QBrush(window.shade(ShadeLight)));
        palette.setBrush(state, QPalette::Midlight, QBrush(window.shade(ShadeMidlight)));
        palette.setBrush(state, QPalette::Mid, QBrush(window.shade(ShadeMid)));
        palette.setBrush(state, QPalette::Dark, QBrush(window.shade(ShadeDark)));
        palette.setBrush(state, QPalette::Shadow, QBrush(window.shade(ShadeShadow)));
        palette.setBrush(state, QPalette::AlternateBase, view.background(BackgroundAlternate));
        palette.setBrush(state, QPalette::Link, view.foreground(ForegroundLink));
        palette.setBrush(state, QPalette::LinkVisited, view.foreground(ForegroundVisited));
    }
    return palette;
}
