// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "commandbarfiltermodel_p.h"
#include "commandbarstyledelegate_p.h"
#include "shortcutstyledelegate_p.h"
#include "vycommandbarmodel_p.h"

#include <vycolorscheme.h>
#include <vycolorutils.h>
#include <vysharedconfig.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

using Group = VyCommandBar::ActionGroup;

namespace
{
const QColor linkColour(255, 0, 0);
const QColor placeholderColour(0, 0, 255);
const QColor keyColour(0, 200, 0);

// A palette whose roles the painted pixels tell apart.
QPalette testPalette()
{
    QPalette palette(Qt::black, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, linkColour);
    palette.setColor(QPalette::PlaceholderText, placeholderColour);
    palette.setColor(QPalette::Window, keyColour);
    palette.setColor(QPalette::Shadow, QColor(120, 120, 120));
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}

// Close to a pure colour: the solid middle of a glyph, not its antialiased edge.
bool isNear(QRgb pixel, const QColor &colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 90 && qAbs(qGreen(pixel) - colour.green()) < 90
        && qAbs(qBlue(pixel) - colour.blue()) < 90;
}

// The x positions in \a rect of \a image whose pixels are near \a colour.
QVector<int> columnsOf(const QImage &image, const QRect &rect, const QColor &colour)
{
    QVector<int> columns;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (isNear(image.pixel(x, y), colour)) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

// The runs of x from \a first to \a last for which \a holds is true: their starts and ends.
template<typename Predicate>
QVector<QPair<int, int>> runsWhere(int first, int last, Predicate holds)
{
    QVector<QPair<int, int>> runs;
    for (int x = first; x <= last; ++x) {
        if (!holds(x)) {
            continue;
        }
        if (!runs.isEmpty() && runs.last().second == x - 1) {
            runs.last().second = x;
        } else {
            runs.append({ x, x });
        }
    }
    return runs;
}

// The runs of pixels near \a colour along row \a y.
QVector<QPair<int, int>> runsOnRow(const QImage &image, int y, const QColor &colour)
{
    return runsWhere(0, image.width() - 1, [&](int x) { return isNear(image.pixel(x, y), colour); });
}

/** The bar's list: model, filter model and both delegates in a shown tree view. */
class DelegateFixture
{
public:
    DelegateFixture()
    {
        proxy.setSourceModel(&model);
        view.setItemDelegateForColumn(0, &textDelegate);
        view.setItemDelegateForColumn(1, &shortcutDelegate);
        view.setSortingEnabled(true);
        view.setModel(&proxy);
        view.setHeaderHidden(true);
        view.setRootIsDecorated(false);
        view.header()->setStretchLastSection(false);
        view.header()->setSectionResizeMode(0, QHeaderView::Stretch);
        view.header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        view.setPalette(testPalette());
        view.resize(500, 200);
        view.show();
    }
    void setPattern(const QString &pattern)
    {
        proxy.setPattern(pattern);
        textDelegate.setPattern(pattern);
    }
    QImage grab() { return view.viewport()->grab().toImage(); }
    QRect textRect(int row) const { return view.visualRect(proxy.index(row, 0)); }
    // The x at which character \a position of \a text starts when painted in \a row.
    int characterX(int row, const QString &text, int position) const
    {
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view);
        return textRect(row).left() + margin + view.fontMetrics().horizontalAdvance(text.left(position));
    }

    QObject owner;
    VyCommandBarModel model;
    CommandBarFilterModel proxy;
    CommandBarStyleDelegate textDelegate;
    ShortcutStyleDelegate shortcutDelegate;
    QTreeView view;
};

// Paints column 1 of a one-row model showing \a shortcut into an image of \a size.
QImage paintShortcut(const QString &shortcut, const QSize &size, Qt::LayoutDirection direction)
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 1), shortcut);
    ShortcutStyleDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.palette = testPalette();
    option.direction = direction;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 1));
    painter.end();
    return image;
}

int shortcutMargin()
{
    return QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
}

// The contrast of the pixel in \a rect that stands out most from \a reference.
qreal strongestContrast(const QImage &image, const QRect &rect, const QColor &reference)
{
    qreal strongest = 1.0;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            strongest = std::max(strongest, VyColorUtils::contrastRatio(image.pixelColor(x, y), reference));
        }
    }
    return strongest;
}

bool isBackground(const QColor &pixel, const QColor &background)
{
    return qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green())
        + qAbs(pixel.blue() - background.blue())
        < 12;
}

// The runs of columns of \a rect where a pixel on one of the rows \a lines differs from
// \a background.
QVector<QPair<int, int>> runsApartFrom(const QImage &image, const QRect &rect, std::initializer_list<int> lines,
                                       const QColor &background)
{
    return runsWhere(rect.left(), rect.right(), [&](int x) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](int y) { return !isBackground(image.pixelColor(x, y), background); });
    });
}

QString ratioText(qreal ratio)
{
    return QString::number(ratio, 'f', 2);
}
} // namespace

class tst_VyCommandBarDelegates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitShortcutAlternatesKeysAndSeparators_data();
    void splitShortcutAlternatesKeysAndSeparators();
    void matchedCharactersArePaintedInTheLinkColour();
    void iconColumnIsReservedForEveryRowOnceOneHasAnIcon();
    void twoChordShortcutGivesFourKeyBoxes_data();
    void twoChordShortcutGivesFourKeyBoxes();
    void boxesAreFourPixelsLowerThanAFullRow();
    void sizeHintFitsTheBoxes();
    void matchesAreBoldWhereTheirColourAloneDoesNotSetThemApart();
    void lettersAndKeysStandOutFromTheirRowInEveryScheme_data();
    void lettersAndKeysStandOutFromTheirRowInEveryScheme();
};

void tst_VyCommandBarDelegates::splitShortcutAlternatesKeysAndSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("one key") << "F5" << QStringList { "F5" };
    QTest::newRow("modifiers") << "Ctrl+Shift+K" << QStringList { "Ctrl", "+", "Shift", "+", "K" };
    QTest::newRow("two chords") << "Ctrl+K, Ctrl+D" << QStringList { "Ctrl", "+", "K", ", ", "Ctrl", "+", "D" };
    QTest::newRow("the plus key") << "Ctrl++" << QStringList { "Ctrl", "+", "+" };
    QTest::newRow("the comma key") << "Ctrl+," << QStringList { "Ctrl", "+", "," };
    QTest::newRow("comma without blank") << "A,B" << QStringList { "A", ",", "B" };
}

void tst_VyCommandBarDelegates::splitShortcutAlternatesKeysAndSeparators()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QCOMPARE(ShortcutStyleDelegate::splitShortcut(text), parts);
}

void tst_VyCommandBarDelegates::matchedCharactersArePaintedInTheLinkColour()
{
    DelegateFixture f;
    f.model.rebuild({ Group { QStringLiteral("File"), { new QAction(QStringLiteral("Save As"), &f.owner) } } });
    f.setPattern(QStringLiteral("sa"));
    QCOMPARE(f.proxy.rowCount(), 1);
    const QImage image = f.grab();
    const QString text = QStringLiteral("File: Save As");
    const QRect row = f.textRect(0);

    // "sa" takes the initials of "Save As": characters 6 and 11 of the display text.
    const QVector<int> linked = columnsOf(image, row, linkColour);
    QVERIFY(!linked.isEmpty());
    bool seenS = false;
    bool seenA = false;
    for (int x : linked) {
        const bool inS = x >= f.characterX(0, text, 6) - 1 && x <= f.characterX(0, text, 7) + 1;
        const bool inA = x >= f.characterX(0, text, 11) - 1 && x <= f.characterX(0, text, 12) + 1;
        QVERIFY2(inS || inA, qPrintable(QStringLiteral("link colour at x=%1").arg(x)));
        seenS = seenS || inS;
        seenA = seenA || inA;
    }
    QVERIFY(seenS && seenA);

    // The group part, and only it, is dimmed.
    const QVector<int> dimmed = columnsOf(image, row, placeholderColour);
    QVERIFY(!dimmed.isEmpty());
    QVERIFY(dimmed.constFirst() >= f.characterX(0, text, 0) - 1);
    QVERIFY(dimmed.constLast() <= f.characterX(0, text, 4) + 1);

    // Without a pattern nothing is in the link colour.
    f.setPattern(QString());
    QVERIFY(columnsOf(f.grab(), f.textRect(0), linkColour).isEmpty());
}

void tst_VyCommandBarDelegates::iconColumnIsReservedForEveryRowOnceOneHasAnIcon()
{
    DelegateFixture f;
    auto *withIcon = new QAction(QStringLiteral("Print"), &f.owner);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::magenta);
    withIcon->setIcon(QIcon(pixmap));
    f.model.rebuild({ Group { QStringLiteral("File"), { withIcon, new QAction(QStringLiteral("Quit"), &f.owner) } } });
    const int margin = f.view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &f.view);
    auto firstGroupColumn = [&f](int row) {
        const QVector<int> columns = columnsOf(f.grab(), f.textRect(row), placeholderColour);
        return columns.isEmpty() ? -1 : columns.constFirst();
    };
    QCOMPARE(f.proxy.rowCount(), 3);
    const int iconWidth =
        f.view.iconSize().isValid() ? f.view.iconSize().width() : f.view.style()->pixelMetric(QStyle::PM_SmallIconSize);
    // Row 2 is "File: Quit", without icon: its text starts after the icon column.
    QVERIFY(f.proxy.index(2, 0).data().toString() == QStringLiteral("File: Quit"));
    QVERIFY(firstGroupColumn(2) >= f.textRect(2).left() + iconWidth + 3 * margin - 1);
    // Filtered down to rows without icons, texts start at the margin.
    f.setPattern(QStringLiteral("quit"));
    QCOMPARE(f.proxy.rowCount(), 1);
    QVERIFY(firstGroupColumn(0) <= f.textRect(0).left() + margin + 2);
}

void tst_VyCommandBarDelegates::twoChordShortcutGivesFourKeyBoxes_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void tst_VyCommandBarDelegates::twoChordShortcutGivesFourKeyBoxes()
{
    QFETCH(Qt::LayoutDirection, direction);
    const QSize size(300, 40);
    const QImage image = paintShortcut(QStringLiteral("Ctrl+K, Ctrl+D"), size, direction);
    const int height = QFontMetrics(QApplication::font()).lineSpacing();
    const int top = (size.height() - height) / 2;
    // Near the boxes' bottom edge, above the rounded corners and below the letters, none of
    // which descends. Not near the top: in Qt 6's offscreen default font (Sans Serif 9,
    // 14-pixel lines; Qt 5's is DejaVu LGC Sans 12, 20-pixel lines) the capitals reach the
    // box's second row.
    const QVector<QPair<int, int>> boxes = runsOnRow(image, top + height - 2, keyColour);
    QCOMPARE(boxes.size(), 4);
    // Boxes are laid out left to right in both directions, from the margin on the side
    // the direction starts at.
    if (direction == Qt::RightToLeft) {
        QVERIFY(qAbs(boxes.constFirst().first - shortcutMargin()) <= 2);
    } else {
        // The sum of the parts' advances may differ a little from the joined text's.
        QVERIFY(qAbs(boxes.constLast().second - (size.width() - 1 - shortcutMargin())) <= 4);
    }
    // The separators, unfilled, sit between the boxes with their margins.
    for (int i = 1; i < boxes.size(); ++i) {
        QVERIFY(boxes.at(i).first - boxes.at(i - 1).second > 2 * shortcutMargin());
    }
}

void tst_VyCommandBarDelegates::boxesAreFourPixelsLowerThanAFullRow()
{
    const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
    const QImage image = paintShortcut(QStringLiteral("K"), QSize(100, lineSpacing), Qt::LeftToRight);
    const QVector<QPair<int, int>> boxes = runsOnRow(image, lineSpacing / 2, keyColour);
    QVERIFY(!boxes.isEmpty());
    // A column inside the box's padding, clear of the rounded corners and the letter.
    const int x = boxes.constFirst().first + 2;
    int first = -1;
    int last = -1;
    for (int y = 0; y < lineSpacing; ++y) {
        if (isNear(image.pixel(x, y), keyColour)) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    QCOMPARE(last - first + 1, lineSpacing - 4);
    QCOMPARE(first, 2);
}

void tst_VyCommandBarDelegates::sizeHintFitsTheBoxes()
{
    QStandardItemModel model(2, 2);
    model.setData(model.index(0, 1), QStringLiteral("Ctrl+Shift+K"));
    ShortcutStyleDelegate delegate;
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    const QStringList parts { "Ctrl", "+", "Shift", "+", "K" };
    const int margin = shortcutMargin();
    QCOMPARE(delegate.sizeHint(option, model.index(0, 1)),
             QSize(ShortcutStyleDelegate::totalWidth(option, parts, margin) + 2 * margin, 0));
    QCOMPARE(ShortcutStyleDelegate::totalWidth(option, parts, margin),
             option.fontMetrics.horizontalAdvance(QStringLiteral("Ctrl+Shift+K")) + 5 * 2 * margin);
    QCOMPARE(ShortcutStyleDelegate::totalWidth(option, {}, margin), 0);
    // Without a shortcut, or in column 0: the base class's hint.
    const QStyledItemDelegate base;
    QCOMPARE(delegate.sizeHint(option, model.index(1, 1)), base.sizeHint(option, model.index(1, 1)));
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), base.sizeHint(option, model.index(0, 0)));
}

// For eyes that tell few colours apart: a link colour as dark as the text beside it would
// leave the matches unmarked, so they are bold as well.
void tst_VyCommandBarDelegates::matchesAreBoldWhereTheirColourAloneDoesNotSetThemApart()
{
    DelegateFixture f;
    f.model.rebuild({ Group { QStringLiteral("File"), { new QAction(QStringLiteral("Save"), &f.owner) } } });
    f.setPattern(QStringLiteral("save"));
    const QString text = QStringLiteral("File: Save");
    auto matchedWidth = [&](const QColor &link) {
        QPalette palette = testPalette();
        palette.setColor(QPalette::Link, link);
        f.view.setPalette(palette);
        const QRect row = f.textRect(0);
        const QVector<int> columns =
            columnsOf(f.grab(), QRect(QPoint(f.characterX(0, text, 6) - 1, row.top()), row.bottomRight()), link);
        return columns.isEmpty() ? 0 : columns.constLast() - columns.constFirst();
    };
    const int apart = matchedWidth(linkColour); // red beside black text: 5.3:1
    const int alike = matchedWidth(QColor(60, 0, 160)); // deep violet beside black text: 1.5:1
    QVERIFY(apart > 0);
    QVERIFY2(alike > apart, qPrintable(QStringLiteral("%1 <= %2").arg(alike).arg(apart)));
}

void tst_VyCommandBarDelegates::lettersAndKeysStandOutFromTheirRowInEveryScheme_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("selected");
    const QDir folder(QStringLiteral(VY_SHIPPED_SCHEMES_DIR));
    const QStringList schemes = folder.entryList({ QStringLiteral("*.colors") }, QDir::Files, QDir::Name);
    QVERIFY(!schemes.isEmpty());
    for (const QString &scheme : schemes) {
        const QByteArray name = QFileInfo(scheme).baseName().toUtf8();
        QTest::addRow("%s, selected", name.constData()) << folder.absoluteFilePath(scheme) << true;
        QTest::addRow("%s, not selected", name.constData()) << folder.absoluteFilePath(scheme) << false;
    }
}

// The palette roles the delegates paint with are meant for the view's base; the selection of
// a shipped scheme may swallow them. Whatever the row, matched letters, key names,
// separators and the boxes themselves keep 3:1 against what lies behind them.
void tst_VyCommandBarDelegates::lettersAndKeysStandOutFromTheirRowInEveryScheme()
{
    QFETCH(QString, scheme);
    QFETCH(bool, selected);
    DelegateFixture f;
    f.view.setPalette(
        VyColorScheme::createApplicationPalette(VySharedConfig::openConfig(scheme, VyConfig::SimpleConfig)));
    auto *save = new QAction(QStringLiteral("Save"), &f.owner);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    f.model.rebuild({ Group { QStringLiteral("File"), { save } } });
    f.setPattern(QStringLiteral("save"));
    QCOMPARE(f.proxy.rowCount(), 1);
    if (selected) {
        f.view.setCurrentIndex(f.proxy.index(0, 0));
    } else {
        f.view.selectionModel()->clear();
    }
    const QImage image = f.grab();
    const QRect textCell = f.textRect(0);
    const QColor background = image.pixelColor(textCell.right() - 4, textCell.center().y());

    // Every letter of "Save" matches.
    const QRect letters(QPoint(f.characterX(0, QStringLiteral("File: Save"), 6) - 1, textCell.top()),
                        QPoint(textCell.right() - 8, textCell.bottom()));
    const qreal lettersRatio = strongestContrast(image, letters, background);
    QVERIFY2(lettersRatio >= 3.0, qPrintable(QStringLiteral("matched letters: ") + ratioText(lettersRatio)));

    // Just above the boxes' bottom edge, below the letters, and just below that edge, where a
    // frame or the shadow runs, the two boxes of Ctrl+S are the only wide things apart from
    // the background (in a small font the stroke of the "+" between them reaches down there).
    const QRect keyCell = f.view.visualRect(f.proxy.index(0, 1));
    const int lineSpacing = f.view.fontMetrics().lineSpacing();
    const int height = lineSpacing == keyCell.height() ? lineSpacing - 4 : lineSpacing;
    const int top = keyCell.top() + (keyCell.height() - height) / 2;
    const int line = top + height - 2;
    QVector<QPair<int, int>> boxes = runsApartFrom(image, keyCell, { line, top + height }, background);
    boxes.erase(
        std::remove_if(boxes.begin(), boxes.end(),
                       [](const QPair<int, int> &run) { return run.second - run.first < 2 * shortcutMargin(); }),
        boxes.end());
    QCOMPARE(boxes.size(), 2);
    for (const auto &box : boxes) {
        const qreal edge = strongestContrast(image, QRect(box.first, line, 2, 3), background);
        QVERIFY2(edge >= 3.0, qPrintable(QStringLiteral("box edge: ") + ratioText(edge)));
        const QColor fill = image.pixelColor((box.first + box.second) / 2, line);
        const QRect name(QPoint(box.first + 2, top + 1), QPoint(box.second - 2, line - 1));
        const qreal nameRatio = strongestContrast(image, name, fill);
        QVERIFY2(nameRatio >= 3.0, qPrintable(QStringLiteral("key name: ") + ratioText(nameRatio)));
    }
    const QRect plus(QPoint(boxes.at(0).second + 1, top), QPoint(boxes.at(1).first - 1, top + height - 1));
    const qreal plusRatio = strongestContrast(image, plus, background);
    QVERIFY2(plusRatio >= 3.0, qPrintable(QStringLiteral("separator: ") + ratioText(plusRatio)));
}

QTEST_MAIN(tst_VyCommandBarDelegates)
#include "tst_vycommandbardelegates.moc"
