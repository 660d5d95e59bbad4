// SPDX-License-Identifier: GPL-3.0-or-later
// Both main windows and the help window laid out in each language at every window scale: no text
// of ours wider than the room its control gives it, no control running out of its parent or over
// a sibling. The Russian places are the design's; the English must fit into them or grow where the
// design leaves room.
#include "AboutUn.h"
#include "GrowthUn.h"
#include "InteractUn.h"
#include "growth_about.h"
#include "interaction_about.h"
#include "shown_texts.h"
#include "tchart.h"
#include "translation.h"
#include "window_scale.h"

#include "testing/qtest_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <qcustomplot.h>

#include <memory>

namespace pop {

namespace {

const QString kAlpha = QStringLiteral("(α)");

QString Place(const QWidget* widget) {
    QStringList names;
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        names.prepend(at->objectName().isEmpty()
                          ? QString::fromLatin1(at->metaObject()->className())
                          : at->objectName());
        if (at->isWindow()) {
            break;
        }
    }
    return names.join(QLatin1Char('/'));
}

// What a widget's text needs and what it has, for the controls whose text the control clips.
struct Room {
    int needed = 0;
    int available = 0;
    QString text;
};

std::optional<Room> TextRoom(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty()) {
            return std::nullopt;
        }
        int needed = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n'))) {
            needed = std::max(needed, metrics.horizontalAdvance(line));
        }
        return Room{needed, label->contentsRect().width() - 2 * std::max(0, label->margin()),
                    label->text()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        const QRect contents = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
            button);
        return Room{metrics.horizontalAdvance(button->text()), contents.width(), button->text()};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        // The box draws its caption from x = 8, over its frame, which must show on the right.
        return Room{metrics.horizontalAdvance(box->title()), box->width() - 8 - 4, box->title()};
    }
    return std::nullopt;
}

// Where a label draws its text, in its parent's coordinates: the logical box (advance by line
// height), or with `ink` the glyphs' own bounds.
QRect LabelTextRect(const QLabel* label, bool ink) {
    const QFontMetrics metrics = label->fontMetrics();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const QRect box = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                          QSize(width, metrics.height() * int(lines.size())),
                                          label->contentsRect());
    QRect text = box;
    if (ink) {
        text = QRect();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            text |= metrics.tightBoundingRect(lines[i]).translated(
                box.left(), box.top() + metrics.ascent() + metrics.height() * int(i));
        }
    }
    return text.translated(label->pos());
}

// What a control takes of its parent: a label its text, any other control its whole box.
QRect Occupied(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr ? LabelTextRect(label, true) : widget->geometry();
}

bool Checked(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr && !at->isWindow(); at = at->parentWidget()) {
        if (testing::WrappedElsewhere(at)) {
            return false;
        }
    }
    return true;
}

// Designed to lie over a sibling: the pictures beneath the group boxes, the separators, the Greek
// letter over the gap left in its row's caption (checked by AlphaProblems), the name's shadow.
bool LiesOverOthers(const QWidget* widget) {
    if (widget->inherits("pop::TImage") || widget->objectName() == QLatin1String("Bevel1")) {
        return true;
    }
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->text() == kAlpha;
}

// The Greek letter of a coefficient's row sits in the blank its row caption leaves before the
// colon: the caption's words end left of the letter, the colon begins right of it.
QStringList AlphaProblems(const QLabel* letter) {
    QStringList problems;
    for (const QLabel* caption :
         letter->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (caption == letter || !caption->text().endsWith(QLatin1Char(':'))) {
            continue;
        }
        const QFontMetrics metrics = caption->fontMetrics();
        const QString text = caption->text();
        const QString words = text.left(text.size() - 1).trimmed();
        // Right-aligned: the text ends at the contents' right edge.
        const int right = caption->geometry().left() + caption->contentsRect().right() + 1;
        const int left = right - metrics.horizontalAdvance(text);
        const int wordsEnd =
            left + metrics.horizontalAdvance(text.left(text.indexOf(words) + words.size()));
        const int colon = right - metrics.horizontalAdvance(QLatin1Char(':'));
        const int letterLeft = letter->geometry().left();
        const int letterRight = letterLeft + letter->fontMetrics().horizontalAdvance(kAlpha);
        if (wordsEnd > letterLeft || letterRight > colon) {
            problems << QStringLiteral("%1: \"%2\" ends at %3 and its colon begins at %4, the "
                                       "letter spans %5..%6")
                            .arg(Place(caption), text)
                            .arg(wordsEnd)
                            .arg(colon)
                            .arg(letterLeft)
                            .arg(letterRight);
        }
    }
    return problems;
}

// Every problem of the visible controls of `window` as it is laid out now.
QStringList LayoutProblems(QWidget* window) {
    QStringList problems;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) || !Checked(widget)) {
            continue;
        }
        if (const std::optional<Room> room = TextRoom(widget);
            room && room->needed > room->available) {
            problems << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                            .arg(Place(widget), room->text)
                            .arg(room->needed)
                            .arg(room->available);
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && label->text() == kAlpha) {
            problems << AlphaProblems(label);
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget); tabs && tabs->count() > 0) {
            // No scroll buttons: a tab beyond the page control's width would be cut off.
            const int right = tabs->tabRect(tabs->count() - 1).right();
            if (right >= tabs->parentWidget()->width()) {
                problems << QStringLiteral("%1: the tabs need %2 px, have %3")
                                .arg(Place(widget))
                                .arg(right + 1)
                                .arg(tabs->parentWidget()->width());
            }
        }
        if (auto* chart = qobject_cast<TChart*>(widget)) {
            chart->replotIfNeeded();
            const QRect area = chart->plotArea();
            for (const auto& [axis, length] : {std::pair{chart->plot()->xAxis, area.width()},
                                               std::pair{chart->plot()->yAxis, area.height()}}) {
                const int needed = QFontMetrics(axis->labelFont()).horizontalAdvance(axis->label());
                if (needed > length) {
                    problems << QStringLiteral("%1: the axis title \"%2\" needs %3 px, has %4")
                                    .arg(Place(widget), axis->label())
                                    .arg(needed)
                                    .arg(length);
                }
            }
        }
        // The children: apart, and the captions inside their parent. A cell's edit and spin
        // button are one control, laid out by the cell.
        if (widget->inherits("pop::ParameterCell")) {
            continue;
        }
        QList<QWidget*> children;
        for (QObject* child : widget->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control != nullptr && !control->isWindow() && control->isVisibleTo(window) &&
                Checked(control)) {
                children << control;
            }
        }
        for (qsizetype i = 0; i < children.size(); ++i) {
            const QWidget* child = children[i];
            const auto* label = qobject_cast<const QLabel*>(child);
            const QRect shown = label != nullptr ? LabelTextRect(label, false) : child->geometry();
            if (TextRoom(child) && !widget->rect().contains(shown) && !LiesOverOthers(child)) {
                problems << QStringLiteral("%1 (%2,%3 %4x%5) leaves its parent (%6x%7)")
                                .arg(Place(child))
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(widget->width())
                                .arg(widget->height());
            }
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                const QWidget* other = children[j];
                const auto* a = qobject_cast<const QLabel*>(child);
                const auto* b = qobject_cast<const QLabel*>(other);
                const bool shadow = a != nullptr && b != nullptr && a->text() == b->text();
                if (!shadow && !LiesOverOthers(child) && !LiesOverOthers(other) &&
                    Occupied(child).intersects(Occupied(other))) {
                    problems << QStringLiteral("%1 overlaps %2").arg(Place(child), Place(other));
                }
            }
        }
    }
    return problems;
}

} // namespace

class InterfaceLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RemoveTranslations(); }

    void mainWindowsHoldTheirTextsAtEveryScale_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("factor");
        for (const char* program : {"popinteract", "popgrowth"}) {
            for (const char* language : {"en", "ru"}) {
                for (const double factor : {1.0, 1.25, 1.5, 1.75, 2.0}) {
                    QTest::addRow("%s %s %d %%", program, language, int(factor * 100))
                        << QString::fromLatin1(program) << QString::fromLatin1(language) << factor;
                }
            }
        }
    }
    void mainWindowsHoldTheirTextsAtEveryScale() {
        QFETCH(QString, program);
        QFETCH(QString, language);
        QFETCH(double, factor);
        InstallTranslations(language);
        std::unique_ptr<QWidget> form;
        std::vector<QRadioButton*> models;
        if (program == QLatin1String("popinteract")) {
            auto* window = new interaction::TForm1();
            form.reset(window);
            models = {window->T1, window->T2, window->T3};
        } else {
            auto* window = new growth::TForm1();
            form.reset(window);
            models = {window->T1, window->T2, window->T3};
        }
        form->setEnabled(true); // as the splash leaves it
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* scale = form->findChild<WindowScale*>();
        QVERIFY(scale != nullptr);
        scale->SetFactor(factor);
        // Each model shows its own rows.
        for (QRadioButton* model : models) {
            QTest::mouseClick(model, Qt::LeftButton);
            QVERIFY(model->isChecked());
            const QStringList problems = LayoutProblems(form.get());
            QVERIFY2(problems.isEmpty(), qPrintable(model->text() + QStringLiteral(":\n") +
                                                    problems.join(QLatin1Char('\n'))));
        }
    }

    void helpWindowHoldsItsTextsAtEveryScale_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("factor");
        for (const char* program : {"popinteract", "popgrowth"}) {
            for (const char* language : {"en", "ru"}) {
                for (const double factor : {1.0, 1.25, 1.5, 1.75, 2.0}) {
                    QTest::addRow("%s %s %d %%", program, language, int(factor * 100))
                        << QString::fromLatin1(program) << QString::fromLatin1(language) << factor;
                }
            }
        }
    }
    void helpWindowHoldsItsTextsAtEveryScale() {
        QFETCH(QString, program);
        QFETCH(QString, language);
        QFETCH(double, factor);
        InstallTranslations(language);
        TFormAbout help(program == QLatin1String("popinteract") ? InteractionAboutConfig()
                                                                : GrowthAboutConfig());
        help.setScaleFactor(factor);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* pages = help.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(pages != nullptr);
        pages->setCurrentIndex(pages->count() - 1); // the about page
        const QStringList problems = LayoutProblems(&help);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

} // namespace pop

POP_QTEST_MAIN(pop::InterfaceLayoutTest)
#include "interface_layout_test.moc"
