// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfigdialogmanager_p.h"

#include "defaultsindicator_p.h"

#include <vyconfigskeleton.h>
#include <vycoreconfigskeleton.h>
#include <vylogging.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QTimer>

#include <algorithm>

namespace
{
// Marks the widgets to bind: the rest of the object name is the setting's name, so "vycfg_Volume"
// belongs to the setting "Volume".
const QLatin1String s_prefix("vycfg_");
const char s_highlightProperty[] = "_vyra_highlight_neutral";

// Maps a class name to the property that holds its value. One table serves all managers;
// initMaps() fills it and getUserProperty() adds the classes it looks up.
QHash<QString, QByteArray> &propertyTable()
{
    static QHash<QString, QByteArray> table;
    return table;
}

QHash<QString, QByteArray> &changedTable()
{
    static QHash<QString, QByteArray> table;
    return table;
}

bool hasPrefix(const QString &objectName)
{
    return objectName.startsWith(s_prefix);
}

// Cuts off a fixed number of characters without looking at them, so the prefix must have been
// checked before: "vycfg_Volume" gives "Volume", but "volumeBox" would give "Box".
QString settingName(const QString &objectName)
{
    return objectName.mid(s_prefix.size());
}

// The order of this list is the meaning of a radio group's value, which is an index into it.
// Reading, writing and marking all go through this function so that they agree on the numbering.
QList<QAbstractButton *> buttonsOf(const QWidget *widget)
{
    return widget->findChildren<QAbstractButton *>();
}

// The index of the USER property of \a mo, -1 when it has none.
int userPropertyIndex(const QMetaObject *mo)
{
    // Without a USER property Qt returns an invalid QMetaProperty, whose name is null.
    const QMetaProperty user = mo->userProperty();
    return user.name() ? user.propertyIndex() : -1;
}

// True when \a name is a property that a subclass of QComboBox declares, not one of QComboBox's own.
bool isComboSubclassProperty(const QMetaObject *mo, const QByteArray &name)
{
    // Property indexes count from the base class down, so those of QComboBox and its bases lie
    // below its propertyCount() and those a subclass declares lie at or above it. An unknown name
    // gives -1 and thus false.
    return mo->indexOfProperty(name.constData()) >= QComboBox::staticMetaObject.propertyCount();
}

// A font combo box shows a family only; a value bound through its current font keeps the
// size and style of the font written to it.
QFontComboBox *boundFontCombo(QWidget *widget, const QByteArray &property)
{
    return property == "currentFont" ? qobject_cast<QFontComboBox *>(widget) : nullptr;
}

// Reads a dynamic property that must hold a byte array; warns with \a label otherwise.
QByteArray byteArrayProperty(const QWidget *widget, const char *name, const char *label)
{
    if (!widget) {
        return QByteArray();
    }
    const QVariant value = widget->property(name);
    // An unset property is the normal case and stays silent; the warning is for one that is set
    // but cannot be converted.
    if (!value.isValid()) {
        return QByteArray();
    }
    if (!value.canConvert<QByteArray>()) {
        qCWarning(VYPREFPANES_LOG) << label << widget->metaObject()->className() << "is not of type ByteArray";
        return QByteArray();
    }
    return value.toByteArray();
}

void setIfPropertyExists(QWidget *widget, const char *name, const QVariant &value)
{
    // Without this test setProperty() would quietly create a dynamic property of that name on the
    // widget.
    if (widget->metaObject()->indexOfProperty(name) >= 0) {
        widget->setProperty(name, value);
    }
}

// True when every button below \a groupBox is auto-exclusive and a direct child of it.
bool holdsExclusiveButtonsOnly(const QGroupBox *groupBox)
{
    const QList<QAbstractButton *> buttons = buttonsOf(groupBox);
    return std::all_of(buttons.cbegin(), buttons.cend(), [groupBox](const QAbstractButton *button) {
        return button->autoExclusive() && button->parent() == groupBox;
    });
}
} // namespace

// Stores the arguments only. The container is kept so that init() can search the same widget tree
// again.
VyConfigDialogManagerPrivate::VyConfigDialogManagerPrivate(VyConfigDialogManager *q, QWidget *widgets,
                                                           VyCoreConfigSkeleton *conf)
    : q_ptr(q)
    , skeleton(conf)
    , container(widgets)
{ }

// A property named on the widget itself wins over the one for its class. An empty result sends
// property() and setProperty() to their combo box handling, or to the warning for widgets they
// cannot handle.
QByteArray VyConfigDialogManagerPrivate::valuePropertyName(const QWidget *widget) const
{
    Q_Q(const VyConfigDialogManager);
    const QByteArray custom = q->getCustomProperty(widget);
    return custom.isEmpty() ? q->getUserProperty(widget) : custom;
}

bool VyConfigDialogManagerPrivate::isRadioGroupBox(const QWidget *widget) const
{
    return radioGroupBoxes.contains(widget);
}

VyConfigSkeletonItem *VyConfigDialogManagerPrivate::findItem(const QString &setting) const
{
    return skeleton ? skeleton->findItem(setting) : nullptr;
}

// For settings that had an item when their widget was bound, which is why a missing one is worth a
// warning here and not in findItem(). Callers skip the entry when this returns null.
VyConfigSkeletonItem *VyConfigDialogManagerPrivate::boundItem(const QString &setting) const
{
    VyConfigSkeletonItem *item = findItem(setting);
    if (!item) {
        qCWarning(VYPREFPANES_LOG) << "The setting" << setting << "has disappeared!";
    }
    return item;
}

// The order matters. The widget is registered and its destroyed() connected first, because
// setupWidget() shows the stored value and slots reached from that may delete the widget or the
// manager. Change signals are connected last, so that this first value is not taken for an edit.
void VyConfigDialogManagerPrivate::bindWidget(QWidget *widget, VyConfigSkeletonItem *item, bool trackChanges)
{
    Q_Q(VyConfigDialogManager);
    boundWidgets.insert(settingName(widget->objectName()), widget);
    QObject::connect(widget, &QObject::destroyed, q, [this](QObject *gone) { forgetWidget(gone); });
    const QPointer<VyConfigDialogManager> self(q);
    const QPointer<QWidget> bound(widget);
    q->setupWidget(widget, item);
    if (trackChanges && self && bound) {
        connectChangeSignal(widget);
    }
}

// Looks for a way to notice edits in this order: the signal named on the widget, the one listed
// for its class, then the notify signal of the value property. A radio group box also listens to
// its buttons.
void VyConfigDialogManagerPrivate::connectChangeSignal(QWidget *widget)
{
    Q_Q(VyConfigDialogManager);
    if (isRadioGroupBox(widget)) {
        for (QAbstractButton *button : buttonsOf(widget)) {
            // The buttons carry no setting name of their own, so they are passed on as the source
            // and widgetModified() climbs to the group box. A click that moves the check mark
            // toggles two buttons and thus gets here twice.
            QObject::connect(button, &QAbstractButton::toggled, q, [this, button] { widgetModified(button); });
        }
    }

    QByteArray changeSignal = q->getCustomPropertyChangedSignal(widget);
    if (changeSignal.isEmpty()) {
        changeSignal = q->getUserPropertyChangedSignal(widget);
    }
    if (!changeSignal.isEmpty()) {
        // A string-based connection: the text must have the form the SIGNAL() macro produces, also
        // when it comes from the widget's vycfg_propertyNotify property.
        QObject::connect(widget, changeSignal.constData(), q, SLOT(onWidgetModified()));
    } else {
        const QByteArray propertyName = valuePropertyName(widget);
        if (propertyName.isEmpty()) {
            qCWarning(VYPREFPANES_LOG) << "Don't know how to monitor widget" << widget->metaObject()->className()
                                       << "for changes!";
            return;
        }
        const QMetaObject *mo = widget->metaObject();
        const int index = mo->indexOfProperty(propertyName.constData());
        if (index < 0 || !mo->property(index).hasNotifySignal()) {
            return;
        }
        // The notify signal is known only as a QMetaMethod, and that form of connect() wants the
        // slot as a QMetaMethod too.
        const QMetaMethod slot = q->metaObject()->method(q->metaObject()->indexOfSlot("onWidgetModified()"));
        QObject::connect(widget, mo->property(index).notifySignal(), q, slot);
    }

    // The activated() signal listed for combo boxes reports a choice from the list, not typing, so
    // edited text needs a connection of its own.
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->isEditable()) {
        QObject::connect(combo, &QComboBox::editTextChanged, q, &VyConfigDialogManager::widgetModified);
    }
}

void VyConfigDialogManagerPrivate::showFont(QFontComboBox *combo, const QFont &font)
{
    Q_Q(VyConfigDialogManager);
    // Showing the font runs the application's slots, which may delete the combo box.
    const QPointer<QFontComboBox> guard(combo);
    combo->setCurrentFont(font);
    if (!guard) {
        return;
    }
    // One cleanup connection per combo box is enough, however often a font is shown. It removes
    // the entry before another widget could get the same address.
    if (!shownFonts.contains(combo)) {
        QObject::connect(combo, &QObject::destroyed, q, [this](QObject *gone) { shownFonts.remove(gone); });
    }
    // The combo box lists the family an alias such as "Monospace" stands for: what it shows
    // now still means the font written.
    shownFonts.insert(combo, { font, combo->currentFont() });
}

// Returns the font that was written for as long as the combo box still shows what that writing led
// to. If "Monospace" was written and the box lists another family for it, the value read is still
// "Monospace", so hasChanged() does not report an edit. Once the user picks another font, that one
// is returned.
QFont VyConfigDialogManagerPrivate::fontShownBy(const QFontComboBox *combo) const
{
    const QFont current = combo->currentFont();
    const auto shown = shownFonts.constFind(combo);
    return shown != shownFonts.constEnd() && shown->shown == current ? shown->written : current;
}

void VyConfigDialogManagerPrivate::forgetWidget(QObject *widget)
{
    // A widget emits destroyed() before its QPointers are cleared: match the address too.
    for (auto it = boundWidgets.begin(); it != boundWidgets.end();) {
        it = it->isNull() || it->data() == widget ? boundWidgets.erase(it) : std::next(it);
    }
    // Otherwise a new widget at the same address would be treated as a radio group.
    radioGroupBoxes.remove(widget);
}

// Refreshes the mark of the widget that changed, then tells the outside. A source without the
// prefix stands for its direct parent; one step is enough because radio groups accept only buttons
// that are direct children of the box.
void VyConfigDialogManagerPrivate::widgetModified(QObject *source)
{
    Q_Q(VyConfigDialogManager);
    QWidget *widget = qobject_cast<QWidget *>(source);
    if (widget && !hasPrefix(widget->objectName())) {
        widget = widget->parentWidget();
    }
    if (widget) {
        // Setting the highlight runs the application's event filters, which may delete us.
        const QPointer<VyConfigDialogManager> self(q);
        refreshDefaultIndicator(settingName(widget->objectName()), widget);
        if (!self) {
            return;
        }
    }
    Q_EMIT q->widgetModified();
}

namespace
{
// Sets the highlight property of \a widget (and draws it when \a styled). Setting the
// property runs the application's event filters, which may delete the widget.
void markDefault(QWidget *widget, bool highlight, bool styled)
{
    const QPointer<QWidget> guard(widget);
    widget->setProperty(s_highlightProperty, highlight);
    if (guard) {
        // The property is set in either case, while the manager's own drawing needs the styled
        // setting as well. The update() that follows asks for a repaint.
        DefaultsIndicator::setShown(widget, styled && highlight);
        widget->update();
    }
}
} // namespace

// Marks a widget when indicators are visible and its value differs from the default. In a radio
// group the mark goes to the checked button: with value 2 and default 0, button 2 is marked and
// the others are cleared. With indicators hidden the same path removes the marks.
void VyConfigDialogManagerPrivate::refreshDefaultIndicator(const QString &setting, QWidget *widget)
{
    Q_Q(VyConfigDialogManager);
    const VyConfigSkeletonItem *item = findItem(setting);
    if (!item) {
        return;
    }
    const QVariant value = q->property(widget);
    const bool highlight = indicatorsVisible && value != item->getDefault();
    if (isRadioGroupBox(widget)) {
        const QList<QAbstractButton *> buttons = buttonsOf(widget);
        const int checked = value.toInt();
        for (int i = 0; i < buttons.size(); ++i) {
            markDefault(buttons.at(i), highlight && i == checked, indicatorsStyled);
        }
        return;
    }
    markDefault(widget, highlight, indicatorsStyled);
}

void VyConfigDialogManagerPrivate::refreshAllDefaultIndicators()
{
    Q_Q(VyConfigDialogManager);
    // Work on a copy: the slots reached from a refresh may bind or forget widgets, or
    // delete the manager.
    const QPointer<VyConfigDialogManager> self(q);
    const auto bound = boundWidgets;
    for (auto it = bound.cbegin(); it != bound.cend() && self; ++it) {
        if (it.value()) {
            refreshDefaultIndicator(it.key(), it.value());
        }
    }
}

// The tables must be filled before parseChildren(), which looks up properties and signals in them.
// When the constructor returns, the widgets are bound and show the stored values, so they have to
// exist under the parent beforehand; later ones come in through addWidget().
VyConfigDialogManager::VyConfigDialogManager(QWidget *parent, VyCoreConfigSkeleton *conf)
    : QObject(parent)
    , d_ptr(new VyConfigDialogManagerPrivate(this, parent, conf))
{
    initMaps();
    parseChildren(parent, true);
}

VyConfigDialogManager::VyConfigDialogManager(QWidget *parent, VyConfigSkeleton *conf)
    : VyConfigDialogManager(parent, static_cast<VyCoreConfigSkeleton *>(conf))
{ }

VyConfigDialogManager::~VyConfigDialogManager() = default;

void VyConfigDialogManager::init(bool trackChanges)
{
    Q_D(VyConfigDialogManager);
    initMaps();
    parseChildren(d->container, trackChanges);
}

// Binds the widgets below the given one. The widget itself is not examined, even if its name has
// the prefix.
void VyConfigDialogManager::addWidget(QWidget *widget)
{
    parseChildren(widget, true);
}

// Fills each table only while it is empty, so entries changed through propertyMap() or
// changedMap() survive the creation of further managers.
void VyConfigDialogManager::initMaps()
{
    QHash<QString, QByteArray> &properties = propertyTable();
    if (properties.isEmpty()) {
        properties.insert(QStringLiteral("VyButtonGroup"), QByteArrayLiteral("current"));
        properties.insert(QStringLiteral("VyColorButton"), QByteArrayLiteral("color"));
        properties.insert(QStringLiteral("VyColorCombo"), QByteArrayLiteral("color"));
        properties.insert(QStringLiteral("QFontComboBox"), QByteArrayLiteral("currentFont"));
        properties.insert(QStringLiteral("VyKeySequenceWidget"), QByteArrayLiteral("keySequence"));
    }

    QHash<QString, QByteArray> &signals_ = changedTable();
    if (signals_.isEmpty()) {
        // SIGNAL() adds the marker that string-based connect() expects, so the entries can be
        // passed to it as they are.
        static const struct
        {
            const char *className;
            const char *signal;
        } defaults[] = {
            { "QCheckBox", SIGNAL(stateChanged(int)) },
            { "QPushButton", SIGNAL(clicked(bool)) },
            { "QRadioButton", SIGNAL(toggled(bool)) },
            { "QGroupBox", SIGNAL(toggled(bool)) },
            { "QComboBox", SIGNAL(activated(int)) },
            { "QDateEdit", SIGNAL(dateChanged(QDate)) },
            { "QTimeEdit", SIGNAL(timeChanged(QTime)) },
            { "QDateTimeEdit", SIGNAL(dateTimeChanged(QDateTime)) },
            { "QDial", SIGNAL(valueChanged(int)) },
            { "QDoubleSpinBox", SIGNAL(valueChanged(double)) },
            { "QLineEdit", SIGNAL(textChanged(QString)) },
            { "QSlider", SIGNAL(valueChanged(int)) },
            { "QSpinBox", SIGNAL(valueChanged(int)) },
            { "QTextEdit", SIGNAL(textChanged()) },
            { "QTextBrowser", SIGNAL(sourceChanged(QString)) },
            { "QPlainTextEdit", SIGNAL(textChanged()) },
            { "QTabWidget", SIGNAL(currentChanged(int)) },
            { "VyComboBox", SIGNAL(activated(int)) },
            { "VyFontComboBox", SIGNAL(activated(int)) },
            { "VyFontRequester", SIGNAL(fontSelected(QFont)) },
            { "VyFontChooser", SIGNAL(fontSelected(QFont)) },
            { "VyColorCombo", SIGNAL(activated(QColor)) },
            { "VyColorButton", SIGNAL(changed(QColor)) },
            { "VyDatePicker", SIGNAL(dateSelected(QDate)) },
            { "VyDateWidget", SIGNAL(changed(QDate)) },
            { "VyDateTimeWidget", SIGNAL(valueChanged(QDateTime)) },
            { "VyEditListWidget", SIGNAL(changed()) },
            { "VyListWidget", SIGNAL(itemSelectionChanged()) },
            { "VyLineEdit", SIGNAL(textChanged(QString)) },
            { "VyRestrictedLine", SIGNAL(textChanged(QString)) },
            { "VyTextEdit", SIGNAL(textChanged()) },
            { "VyUrlRequester", SIGNAL(textChanged(QString)) },
            { "VyUrlComboRequester", SIGNAL(textChanged(QString)) },
            { "VyUrlComboBox", SIGNAL(urlActivated(QUrl)) },
            { "VyButtonGroup", SIGNAL(changed(int)) },
        };
        for (const auto &row : defaults) {
            signals_.insert(QLatin1String(row.className), QByteArray(row.signal));
        }
    }
}

// Hands out the shared table itself: a change affects every manager. Values are looked up on each
// access, so it also reaches widgets already bound.
QHash<QString, QByteArray> *VyConfigDialogManager::propertyMap()
{
    initMaps();
    return &propertyTable();
}

// Also shared by all managers, but read when a widget is bound; a new entry does not reconnect
// widgets bound earlier.
QHash<QString, QByteArray> *VyConfigDialogManager::changedMap()
{
    initMaps();
    return &changedTable();
}

QByteArray VyConfigDialogManager::getCustomProperty(const QWidget *widget) const
{
    return byteArrayProperty(widget, "vycfg_property", "vycfg_property on");
}

QByteArray VyConfigDialogManager::getCustomPropertyChangedSignal(const QWidget *widget) const
{
    return byteArrayProperty(widget, "vycfg_propertyNotify", "vycfg_propertyNotify on");
}

// Looks up the exact class name first and then the USER property, which is stored in the shared
// table for the next call. A subclass does not inherit its base's entry here. For a plain
// QComboBox the result is empty although it has a USER property, so that property() can choose
// between text and index.
QByteArray VyConfigDialogManager::getUserProperty(const QWidget *widget) const
{
    if (!widget) {
        return QByteArray();
    }
    const QMetaObject *mo = widget->metaObject();
    const QString className = QLatin1String(mo->className());
    QHash<QString, QByteArray> &table = propertyTable();
    auto entry = table.constFind(className);
    if (entry == table.constEnd()) {
        const QMetaProperty user = mo->userProperty();
        if (!user.isReadable()) {
            return QByteArray();
        }
        entry = table.insert(className, QByteArray(user.name()));
    }
    // A combo box without a USER property of its own is read by its current text or index,
    // unless the table names a property that its class adds (a font combo box's current font).
    if (qobject_cast<const QComboBox *>(widget)
        && userPropertyIndex(&QComboBox::staticMetaObject) == userPropertyIndex(mo)
        && !isComboSubclassProperty(mo, entry.value())) {
        return QByteArray();
    }
    return entry.value();
}

QByteArray VyConfigDialogManager::getUserPropertyChangedSignal(const QWidget *widget) const
{
    if (!widget) {
        return QByteArray();
    }
    const QMetaObject *mo = widget->metaObject();
    const QHash<QString, QByteArray> &table = changedTable();
    auto entry = table.constFind(QLatin1String(mo->className()));
    // Goes up one level only. A direct subclass of QSpinBox finds the QSpinBox signal; a class two
    // levels below gets an empty result, and connectChangeSignal() then tries the notify signal.
    if (entry == table.constEnd() && mo->superClass()) {
        entry = table.constFind(QLatin1String(mo->superClass()->className()));
    }
    return entry == table.constEnd() ? QByteArray() : entry.value();
}

// Reads the value in the form the setting is compared with. Radio groups come first, then the
// value property, then plain combo boxes; setProperty() follows the same order, and the two must
// stay in step or a value just written would read back as changed.
QVariant VyConfigDialogManager::property(QWidget *widget) const
{
    Q_D(const VyConfigDialogManager);
    if (!widget) {
        return QVariant();
    }
    if (d->isRadioGroupBox(widget)) {
        const QList<QAbstractButton *> buttons = buttonsOf(widget);
        const auto checked = std::find_if(buttons.cbegin(), buttons.cend(),
                                          [](const QAbstractButton *button) { return button->isChecked(); });
        // With no button checked the value is -1, which setProperty() ignores when it is written
        // back.
        return checked == buttons.cend() ? -1 : int(std::distance(buttons.cbegin(), checked));
    }
    const QByteArray name = d->valuePropertyName(widget);
    if (const QFontComboBox *fontCombo = boundFontCombo(widget, name)) {
        return QVariant::fromValue(d->fontShownBy(fontCombo));
    }
    if (!name.isEmpty()) {
        return widget->property(name.constData());
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        // An editable combo box stands for its text, any other for its index, so the setting has
        // to be a string in the first case and a number in the second.
        return combo->isEditable() ? QVariant(combo->currentText()) : QVariant(combo->currentIndex());
    }
    qCWarning(VYPREFPANES_LOG) << widget->metaObject()->className() << "widget not handled!";
    return QVariant();
}

void VyConfigDialogManager::setProperty(QWidget *widget, const QVariant &value)
{
    Q_D(VyConfigDialogManager);
    if (!widget) {
        return;
    }
    if (d->isRadioGroupBox(widget)) {
        const QList<QAbstractButton *> buttons = buttonsOf(widget);
        const int index = value.toInt();
        // An index outside the list leaves the checked button as it is. Checking one button
        // unchecks the others, since they are auto-exclusive.
        if (index >= 0 && index < buttons.size()) {
            buttons.at(index)->setChecked(true);
        }
        return;
    }
    const QByteArray name = d->valuePropertyName(widget);
    if (QFontComboBox *fontCombo = boundFontCombo(widget, name)) {
        d->showFont(fontCombo, value.value<QFont>());
        return;
    }
    if (!name.isEmpty()) {
        widget->setProperty(name.constData(), value);
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (!combo->isEditable()) {
            combo->setCurrentIndex(value.toInt());
            return;
        }
        // A text from the list selects its entry, so that index and text match. Any other text
        // goes into the edit field and is not added to the list.
        const int index = combo->findText(value.toString());
        if (index >= 0) {
            combo->setCurrentIndex(index);
        } else {
            combo->setEditText(value.toString());
        }
        return;
    }
    qCWarning(VYPREFPANES_LOG) << widget->metaObject()->className() << "widget not handled!";
}

// Walks down the tree and binds each prefixed widget that has a setting. The search does not go
// inside a bound widget unless it is a group box, so inner parts of composite widgets are left
// alone. The result is false on every path.
bool VyConfigDialogManager::parseChildren(const QWidget *widget, bool trackChanges)
{
    Q_D(VyConfigDialogManager);
    if (!widget) {
        return false;
    }
    // Binding shows the stored values, which runs the application's slots: they may
    // delete widgets of the snapshot, or the manager.
    const QPointer<VyConfigDialogManager> self(this);
    const QObjectList snapshot = widget->children();
    const QList<QPointer<QObject>> children(snapshot.cbegin(), snapshot.cend());
    for (const QPointer<QObject> &object : children) {
        QWidget *child = qobject_cast<QWidget *>(object.data());
        // Covers the previous round as well: a nested parseChildren() may have ended because the
        // manager was deleted.
        if (!self) {
            return false;
        }
        if (!child) {
            continue;
        }
        const QString name = child->objectName();
        if (hasPrefix(name)) {
            const QString setting = settingName(name);
            VyConfigSkeletonItem *item = d->findItem(setting);
            if (!item) {
                qCWarning(VYPREFPANES_LOG)
                    << "A widget named" << name << "was found but there is no setting named" << setting;
                // A widget without a matching setting may still contain others that have one.
                parseChildren(child, trackChanges);
                continue;
            }
            d->bindWidget(child, item, trackChanges);
            if (!self) {
                return false;
            }
            // The guarded pointer is tested first because binding may have deleted the child.
            if (object && qobject_cast<QGroupBox *>(child)) {
                parseChildren(child, trackChanges);
            }
            continue;
        }
        if (auto *label = qobject_cast<QLabel *>(child)) {
            QWidget *buddy = label->buddy();
            if (!buddy) {
                continue;
            }
            if (hasPrefix(buddy->objectName())) {
                // Remembered for updateWidgets(), which greys out the label along with a widget
                // whose setting cannot be changed.
                d->buddyLabels.insert(settingName(buddy->objectName()), label);
            }
        }
        parseChildren(child, trackChanges);
    }
    return false;
}

// Prepares a widget from its setting: range, help texts, radio group detection, then the value.
// The range must come before the value. A spin box starts with a maximum of 99, so a stored 250
// with an allowed maximum of 500 would be cut to 99 if it were written first.
void VyConfigDialogManager::setupWidget(QWidget *widget, VyConfigSkeletonItem *item)
{
    Q_D(VyConfigDialogManager);
    if (!widget || !item) {
        return;
    }
    const QVariant minimum = item->minimumValue();
    if (minimum.isValid()) {
        setIfPropertyExists(widget, "minValue", minimum);
        setIfPropertyExists(widget, "minimum", minimum);
    }
    const QVariant maximum = item->maximumValue();
    if (maximum.isValid()) {
        setIfPropertyExists(widget, "maxValue", maximum);
        setIfPropertyExists(widget, "maximum", maximum);
    }
    // Texts already set on the widget take precedence over those of the setting.
    if (widget->whatsThis().isEmpty() && !item->whatsThis().isEmpty()) {
        widget->setWhatsThis(item->whatsThis());
    }
    if (widget->toolTip().isEmpty() && !item->toolTip().isEmpty()) {
        widget->setToolTip(item->toolTip());
    }

    // Decided before the value is read below, because property() and setProperty() treat a radio
    // group differently. Only an Int setting qualifies: a group box bound to a Bool keeps its own
    // checked state as value, and so does one that names a custom property.
    if (auto *groupBox = qobject_cast<QGroupBox *>(widget); groupBox && getCustomProperty(widget).isEmpty()) {
        const VyConfigSkeletonItem *groupItem = d->findItem(settingName(widget->objectName()));
        if (groupItem && groupItem->valueAsVariant().userType() == QMetaType::Int
            && holdsExclusiveButtonsOnly(groupBox)) {
            d->radioGroupBoxes.insert(groupBox);
        }
    }

    // Writing only a differing value spares the widget needless change signals.
    if (!item->equalsValue(property(widget))) {
        const QPointer<VyConfigDialogManager> self(this);
        const QPointer<QWidget> shown(widget);
        setProperty(widget, item->valueAsVariant());
        if (!self || !shown) {
            return;
        }
    }
    d->refreshDefaultIndicator(item->name(), widget);
}

// Compares the widgets with the skeleton's current values on each call and keeps no flag, so an
// edit that is undone by hand counts as unchanged. Entries whose setting or widget is gone are
// skipped.
bool VyConfigDialogManager::hasChanged() const
{
    Q_D(const VyConfigDialogManager);
    for (auto it = d->boundWidgets.cbegin(); it != d->boundWidgets.cend(); ++it) {
        const VyConfigSkeletonItem *item = d->boundItem(it.key());
        if (item && it.value() && !item->equalsValue(property(it.value()))) {
            return true;
        }
    }
    return false;
}

// Compares with the defaults, not with the stored values, so it can be true while hasChanged() is
// true as well. With nothing bound it returns true.
bool VyConfigDialogManager::isDefault() const
{
    Q_D(const VyConfigDialogManager);
    for (auto it = d->boundWidgets.cbegin(); it != d->boundWidgets.cend(); ++it) {
        const VyConfigSkeletonItem *item = d->boundItem(it.key());
        if (item && it.value() && property(it.value()) != item->getDefault()) {
            return false;
        }
    }
    return true;
}

bool VyConfigDialogManagerPrivate::anyChanged(const QList<VyConfigDialogManager *> &managers)
{
    return std::any_of(managers.cbegin(), managers.cend(),
                       [](const VyConfigDialogManager *manager) { return manager->hasChanged(); });
}

// True for an empty list, which callers have to keep in mind; VyCModule::widgetChanged() tests for
// that case itself.
bool VyConfigDialogManagerPrivate::allDefault(const QList<VyConfigDialogManager *> &managers)
{
    return std::all_of(managers.cbegin(), managers.cend(),
                       [](const VyConfigDialogManager *manager) { return manager->isDefault(); });
}

// Copies differing values into the skeleton first and then saves once for all of them. If nothing
// differs, neither save() nor settingsChanged() happens.
void VyConfigDialogManager::updateSettings()
{
    Q_D(VyConfigDialogManager);
    bool changed = false;
    for (auto it = d->boundWidgets.cbegin(); it != d->boundWidgets.cend(); ++it) {
        VyConfigSkeletonItem *item = d->boundItem(it.key());
        if (!item || !it.value()) {
            continue;
        }
        const QVariant value = property(it.value());
        if (!item->equalsValue(value)) {
            item->setValueFromVariant(value);
            changed = true;
        }
    }
    if (!changed) {
        return;
    }
    // Saving and its signals run the application's slots, which may delete this manager
    // (by removing its page, for one).
    const QPointer<VyConfigDialogManager> self(this);
    // The skeleton is not null here: changed is set only after an item was found, and findItem()
    // needs a skeleton for that.
    d->skeleton->save();
    if (!self) {
        return;
    }
    Q_EMIT settingsChanged();
    if (!self) {
        return;
    }
    d->refreshAllDefaultIndicators();
}

// Brings the widgets to the skeleton's current values. The manager's signals are blocked
// meanwhile, so that many widgets changing lead to one widgetModified() at the end and not one
// each.
void VyConfigDialogManager::updateWidgets()
{
    Q_D(VyConfigDialogManager);
    const bool wereBlocked = blockSignals(true);
    bool changed = false;
    // Work on a copy: setting a value runs the widgets' own slots and the application's,
    // which may delete widgets, or this manager.
    const QPointer<VyConfigDialogManager> self(this);
    const auto bound = d->boundWidgets;
    for (auto it = bound.cbegin(); it != bound.cend(); ++it) {
        const VyConfigSkeletonItem *item = d->boundItem(it.key());
        QWidget *widget = it.value();
        if (!item || !widget) {
            continue;
        }
        if (!item->equalsValue(property(widget))) {
            setProperty(widget, item->valueAsVariant());
            changed = true;
            if (!self) {
                return;
            }
            if (!it.value()) {
                continue;
            }
        }
        // Applies to unchanged values too, so it stands outside the comparison above.
        if (item->isImmutable()) {
            widget->setEnabled(false);
            if (QWidget *label = d->buddyLabels.value(it.key())) {
                label->setEnabled(false);
            }
        }
    }
    // Restores the earlier state instead of unblocking, in case a caller had already blocked the
    // signals. The early return above needs no restoring because the manager is gone.
    blockSignals(wereBlocked);
    if (changed) {
        // Sent from the event loop because updateWidgetsDefault() calls this with the skeleton
        // switched to its defaults. With 5 stored and a default of 0, a listener asking at once
        // would compare 0 with 0 and see no change; later it compares 0 with 5. The call is
        // dropped if the manager is deleted first.
        QTimer::singleShot(0, this, &VyConfigDialogManager::widgetModified);
        d->refreshAllDefaultIndicators();
    }
}

// Switches the skeleton to its defaults, lets updateWidgets() show them, and switches back. The
// stored values are untouched until updateSettings() runs.
void VyConfigDialogManager::updateWidgetsDefault()
{
    Q_D(VyConfigDialogManager);
    if (!d->skeleton) {
        return;
    }
    // The skeleton goes back to its values even if the manager is deleted meanwhile.
    const QPointer<VyCoreConfigSkeleton> skeleton = d->skeleton;
    const QPointer<VyConfigDialogManager> self(this);
    const bool previous = skeleton->switchToDefaults(true);
    updateWidgets();
    if (skeleton) {
        // Goes back to the earlier mode, not simply to false, so that a skeleton already on its
        // defaults stays there.
        skeleton->switchToDefaults(previous);
    }
    if (self) {
        // The marks were refreshed while the skeleton was switched, so they are worked out again
        // with its usual values.
        d->refreshAllDefaultIndicators();
    }
}

void VyConfigDialogManager::setDefaultsIndicatorsVisible(bool enabled)
{
    Q_D(VyConfigDialogManager);
    // Refreshing touches every bound widget, so it is done only for a real change. The new value
    // is stored first because the refresh reads it.
    if (d->indicatorsVisible != enabled) {
        d->indicatorsVisible = enabled;
        d->refreshAllDefaultIndicators();
    }
}

bool VyConfigDialogManager::defaultsIndicatorsStyled() const
{
    Q_D(const VyConfigDialogManager);
    return d->indicatorsStyled;
}

void VyConfigDialogManager::setDefaultsIndicatorsStyled(bool styled)
{
    Q_D(VyConfigDialogManager);
    if (d->indicatorsStyled != styled) {
        d->indicatorsStyled = styled;
        d->refreshAllDefaultIndicators();
    }
}

// Target of the string-based and notify signal connections, which carry no widget. sender() is
// valid only while a signal is being delivered, so this slot must not be called directly.
void VyConfigDialogManager::onWidgetModified()
{
    Q_D(VyConfigDialogManager);
    d->widgetModified(sender());
}
