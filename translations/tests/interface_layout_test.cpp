// SPDX-License-Identifier: GPL-3.0-or-later
// Both main windows and the help window laid out in each language at every window scale: no text
// of ours wider than the room its control gives it, no control running out of its parent or over
// a sibling. The Russian places are the design's; the English must fit into them or grow where the
// design leaves room.
#include "AboutUn.h"
#include "GrowthUn.h"
#include "InteractUn.h"
#include "caption_band.h"
#include "growth_about.h"
#include "interaction_about.h"
#include "tchart.h"
#include "translation.h"
#include "window_scale.h"

#include "testing/qtest_main.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <qcustomplot.h>

#include <memory>
#include <tuple>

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

// A text as drawn where "&" marks the mnemonic and "&&" stands for "&".
QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A label's text as drawn: with a buddy, its "&" marks the mnemonic.
QString DrawnText(const QLabel* label) {
    return label->buddy() == nullptr ? label->text() : WithoutMnemonic(label->text());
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
        for (const QString& line : DrawnText(label).split(QLatin1Char('\n'))) {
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
        return Room{metrics.horizontalAdvance(WithoutMnemonic(button->text())), contents.width(),
                    button->text()};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // The widest entry in the field the closed box shows it in.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        Room room{0, field.width(), QString()};
        for (int i = 0; i < combo->count(); ++i) {
            const int needed = metrics.horizontalAdvance(combo->itemText(i));
            if (needed > room.needed) {
                room.needed = needed;
                room.text = combo->itemText(i);
            }
        }
        return room;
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
    const QStringList lines = DrawnText(label).split(QLatin1Char('\n'));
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

// What a control takes of its parent: a label its text (a wrapping one its box, which it fills
// line after line), any other control its whole box.
QRect Occupied(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && !label->wordWrap() ? LabelTextRect(label, true) : widget->geometry();
}

// Qt's own tab scrolling buttons are Qt's to lay out.
bool Checked(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr && !at->isWindow(); at = at->parentWidget()) {
        if (at->objectName() == QLatin1String("ScrollLeftButton") ||
            at->objectName() == QLatin1String("ScrollRightButton")) {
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

// A plot's caption band (the data's caption, the kept runs, the legend) clear of the plot area
// (above it or beside it) and inside the plot, no legend entry too wide to show whole, no word of
// a caption wider than the band.
QStringList BandProblems(QCustomPlot* plot) {
    if (!CaptionBand::shownOn(plot)) {
        return {};
    }
    plot->replot(QCustomPlot::rpImmediateRefresh);
    const CaptionBand* band = CaptionBand::of(plot);
    const QRect area = band->bandRect();
    QStringList problems;
    if (!plot->rect().contains(area) || area.intersects(plot->axisRect()->rect())) {
        problems << QStringLiteral("%1: the caption band %2,%3 %4x%5 covers the plot area")
                        .arg(Place(plot))
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height());
    }
    const QFontMetrics metrics(band->font());
    for (const CaptionBox& box : band->boxes()) {
        for (const CaptionRow& row : box.rows) {
            // Above the plot a legend's entry keeps to one line beside its sample; a caption, and
            // in a column beside the plot an entry too, wraps at spaces.
            const QStringList parts = box.flowing && band->place() == CaptionBand::Place::Above
                                          ? QStringList{row.text}
                                          : row.text.split(QLatin1Char(' '));
            const int room = area.width() - (box.flowing ? 3 * metrics.height() : 0);
            for (const QString& part : parts) {
                if (metrics.horizontalAdvance(part) > room) {
                    problems << QStringLiteral("%1: \"%2\" needs %3 px in the band, has %4")
                                    .arg(Place(plot), part)
                                    .arg(metrics.horizontalAdvance(part))
                                    .arg(room);
                }
            }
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
        if (auto* plot = qobject_cast<QCustomPlot*>(widget)) {
            problems << BandProblems(plot);
        }
        if (auto* chart = qobject_cast<TChart*>(widget)) {
            chart->replotIfNeeded();
            const QRect area = chart->plotArea();
            // An axis title is centred on its axis; with captions over the plot it may pass the
            // axis' ends, in the margin beside them, but never the chart's own edges.
            const QSize plot = chart->plot()->size();
            for (const auto& [axis, centre, length] :
                 {std::tuple{chart->plot()->xAxis, area.center().x(), plot.width()},
                  std::tuple{chart->plot()->yAxis, area.center().y(), plot.height()}}) {
                const int needed = QFontMetrics(axis->labelFont()).horizontalAdvance(axis->label());
                const int room = 2 * std::min(centre, length - centre);
                const int axisLength = axis == chart->plot()->xAxis ? area.width() : area.height();
                const bool band = CaptionBand::shownOn(chart->plot());
                if (needed > (band ? room : axisLength)) {
                    problems << QStringLiteral("%1: the axis title \"%2\" needs %3 px, has %4")
                                    .arg(Place(widget), axis->label())
                                    .arg(needed)
                                    .arg(band ? room : axisLength);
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
        scale->setFactor(factor);
        // Each model shows its own rows.
        for (QRadioButton* model : models) {
            QTest::mouseClick(model, Qt::LeftButton);
            QVERIFY(model->isChecked());
            const QStringList problems = LayoutProblems(form.get());
            QVERIFY2(problems.isEmpty(), qPrintable(model->text() + QStringLiteral(":\n") +
                                                    problems.join(QLatin1Char('\n'))));
        }
    }

    // The views that take the chart's place or come over it, in the state that fills them most:
    // the phase plane of each model with its legend, the data's caption (with the fit's and
    // the model's sentences) and the legend, the discrete view in each harvest, the table of
    // values, the task window with a checked answer and the worksheet's dialog.
    void viewsHoldTheirTextsAtEveryScale_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("factor");
        const std::pair<const char*, const char*> views[] = {{"popinteract", "phase plane"},
                                                             {"popinteract", "data caption"},
                                                             {"popgrowth", "data caption"},
                                                             {"popgrowth", "discrete view"},
                                                             {"popgrowth", "table of values"},
                                                             {"popinteract", "task"},
                                                             {"popgrowth", "task"}};
        for (const auto& [program, view] : views) {
            for (const char* language : {"en", "ru"}) {
                for (const double factor : {1.0, 1.25, 1.5, 1.75, 2.0}) {
                    QTest::addRow("%s %s %s %d %%", program, view, language, int(factor * 100))
                        << QString::fromLatin1(program) << QString::fromLatin1(view)
                        << QString::fromLatin1(language) << factor;
                }
            }
        }
    }
    void viewsHoldTheirTextsAtEveryScale() {
        QFETCH(QString, program);
        QFETCH(QString, view);
        QFETCH(QString, language);
        QFETCH(double, factor);
        InstallTranslations(language);
        std::unique_ptr<QWidget> form;
        std::vector<QRadioButton*> models;
        QPushButton* build = nullptr;
        if (program == QLatin1String("popinteract")) {
            auto* window = new interaction::TForm1();
            form.reset(window);
            models = {window->T1, window->T2, window->T3};
            build = window->Button1;
        } else {
            auto* window = new growth::TForm1();
            form.reset(window);
            models = {window->T3};
            build = window->Button1;
        }
        form->setEnabled(true); // as the splash leaves it
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->findChild<WindowScale*>()->setFactor(factor);
        auto* chart = form->findChild<TChart*>(QStringLiteral("Chart1"));
        auto press = [&form](QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers) {
            // A menu closed leaves the offscreen platform's activation behind for a while.
            QVERIFY(QTest::qWaitFor([&form] {
                form->activateWindow();
                return QApplication::activeWindow() == form.get();
            }));
            at->setFocus();
            QTest::keyClick(at, key, modifiers);
        };
        auto check = [&form](const QString& state, QWidget* window) {
            const QStringList problems = LayoutProblems(window != nullptr ? window : form.get());
            QVERIFY2(problems.isEmpty(),
                     qPrintable(state + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
        };
        press(chart, Qt::Key_G, Qt::ControlModifier); // the legend, in every view
        if (view == QLatin1String("phase plane")) {
            press(chart, Qt::Key_F, Qt::ControlModifier);
            for (QRadioButton* model : models) {
                QTest::mouseClick(model, Qt::LeftButton);
                QTest::mouseClick(build, Qt::LeftButton);
                check(model->text(), nullptr);
            }
        } else if (view == QLatin1String("data caption")) {
            for (QRadioButton* model : models) {
                QTest::mouseClick(model, Qt::LeftButton);
                press(chart, Qt::Key_D, Qt::ControlModifier);
                auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (list == nullptr || !list->actions().constFirst()->isEnabled()) {
                    if (list != nullptr) {
                        list->close();
                    }
                    continue; // no data for this model
                }
                QTest::keyClick(list, Qt::Key_Return);
                check(model->text(), nullptr);
            }
        } else if (view == QLatin1String("discrete view")) {
            QTest::mouseClick(build, Qt::LeftButton);
            press(chart, Qt::Key_R, Qt::ControlModifier);
            auto* scheme = form->findChild<QComboBox*>(QStringLiteral("DiscreteSchemeBox"));
            auto* harvest = form->findChild<QComboBox*>(QStringLiteral("DiscreteHarvestBox"));
            press(scheme, Qt::Key_Down, {});
            for (int choice = 0; choice < harvest->count(); ++choice) {
                harvest->setFocus();
                QTest::keyClick(harvest, choice == 0 ? Qt::Key_Home : Qt::Key_Down);
                check(harvest->currentText(), nullptr);
            }
        } else if (view == QLatin1String("task")) {
            // The task window with an answer checked, then the worksheet's dialog.
            QTest::mouseClick(build, Qt::LeftButton);
            press(chart, Qt::Key_E, Qt::ControlModifier);
            auto* task = form->findChild<QWidget*>(QStringLiteral("taskWindow"));
            QVERIFY(task != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(task));
            auto* answer = task->findChild<QLineEdit*>(QStringLiteral("answerEdit"));
            answer->setFocus();
            QTest::keyClicks(answer, QStringLiteral("1 3"));
            QTest::mouseClick(task->findChild<QPushButton*>(QStringLiteral("checkButton")),
                              Qt::LeftButton);
            check(view, task);
            task->close();
            press(chart, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
            auto* sheet = form->findChild<QWidget*>(QStringLiteral("worksheetDialog"));
            QVERIFY(sheet != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            check(QStringLiteral("worksheet"), sheet);
            sheet->close();
        } else {
            QTest::mouseClick(build, Qt::LeftButton);
            press(chart, Qt::Key_T, Qt::ControlModifier);
            auto* table = form->findChild<QWidget*>(QStringLiteral("ValueTableWindow"));
            QVERIFY(table != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(table));
            check(view, table);
            table->close();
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
