// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the group box's look: the etched frame, the gap for the caption, the caption's colour.
#include "group_box.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <algorithm>

class GroupBoxTest : public QObject {
    Q_OBJECT
private slots:
    void frameIsEtchedAroundTheBox();
    void captionInterruptsTheTopLine();
    void disabledCaptionIsGrey();
};

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 80;

struct Box {
    Box() : box(QStringLiteral("Параметры")) { box.resize(kWidth, kHeight); }
    QImage look() { return box.grab().toImage(); }
    QRgb dark() const { return box.palette().color(QPalette::Dark).rgb(); }
    QRgb light() const { return box.palette().color(QPalette::Light).rgb(); }
    // The top line runs through the middle of the caption.
    int lineTop() const { return QFontMetrics(box.font()).height() / 2; }
    QRect caption() const {
        const QFontMetrics metrics(box.font());
        return QRect(8, 0, metrics.horizontalAdvance(box.title()), metrics.height());
    }
    int darkestInCaption(const QImage& look) const {
        int darkest = 255;
        const QRect area = caption();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                darkest = std::min(darkest, qGray(look.pixel(x, y)));
            }
        }
        return darkest;
    }
    pop::TGroupBox box;
};

} // namespace

void GroupBoxTest::frameIsEtchedAroundTheBox() {
    // A dark line with a light one inside it at the top and the left, and outside it at the
    // bottom and the right: a line cut into the face.
    Box b;
    const QImage look = b.look();
    const int top = b.lineTop();
    const struct {
        const char* edge;
        QPoint dark;
        QPoint light;
    } edges[] = {
        {"top", {kWidth - 20, top}, {kWidth - 20, top + 1}},
        {"left", {0, kHeight / 2}, {1, kHeight / 2}},
        {"right", {kWidth - 2, kHeight / 2}, {kWidth - 1, kHeight / 2}},
        {"bottom", {kWidth / 2, kHeight - 2}, {kWidth / 2, kHeight - 1}},
    };
    for (const auto& edge : edges) {
        QVERIFY2(look.pixel(edge.dark) == b.dark(), edge.edge);
        QVERIFY2(look.pixel(edge.light) == b.light(), edge.edge);
    }
    // Nothing of the frame above its top line.
    QVERIFY(look.pixel(kWidth - 20, top - 1) != b.dark());
}

void GroupBoxTest::captionInterruptsTheTopLine() {
    Box b;
    const QImage look = b.look();
    const QRect caption = b.caption();
    int darkUnderCaption = 0;
    for (int x = caption.left(); x <= caption.right(); ++x) {
        darkUnderCaption += look.pixel(x, b.lineTop()) == b.dark();
    }
    QCOMPARE(darkUnderCaption, 0);
    // The line runs on up to the caption.
    QCOMPARE(look.pixel(caption.left() - 1, b.lineTop()), b.dark());
    // And the caption is written there in the text colour.
    QVERIFY2(b.darkestInCaption(look) < 80, qPrintable(QString::number(b.darkestInCaption(look))));
}

void GroupBoxTest::disabledCaptionIsGrey() {
    Box b;
    const int enabled = b.darkestInCaption(b.look());
    b.box.setEnabled(false);
    const int disabled = b.darkestInCaption(b.look());
    QVERIFY2(disabled > enabled + 60,
             qPrintable(QStringLiteral("%1 %2").arg(enabled).arg(disabled)));
}

QTEST_MAIN(GroupBoxTest)
#include "group_box_test.moc"
