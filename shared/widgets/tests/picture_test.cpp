// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the picture control: drawing, sizing, clicks, failing loads, what screen readers see.
#include "exceptions.h"
#include "picture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Writes a JPEG of the given size: left half red, right half blue.
QString WriteTwoColourJpeg(const QTemporaryDir& dir, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x) {
            image.setPixelColor(x, y, Qt::red);
        }
    }
    const QString path = dir.filePath(name);
    if (!image.save(path, "JPG", 100)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// A window that records the mouse presses and releases its children pass on.
class RecordingParent : public QWidget {
public:
    QList<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent* event) override { seen << event->type(); }
    void mouseReleaseEvent(QMouseEvent* event) override { seen << event->type(); }
};

// Counts the paints a widget receives: a change the user should see must bring one.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void pictureIsAGraphic_data();
    void pictureIsAGraphic();
    void loadingShowsANamelessPicture();
    void pictureIsDrawnUnscaledFromTheTopLeft();
    void pictureSizesItselfOnlyWhenAsked();
    void shownPictureIsRepaintedWhenItChanges();
    void pictureClickNeedsLeftPressAndReleaseOnIt();
    void brokenPictureFails();

private:
    QString WriteJpeg(QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir_.filePath(QStringLiteral("picture.jpg"));
        if (!image.save(path, "JPG", 90)) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

    QTemporaryDir dir_;
};

void PictureTest::pictureIsAGraphic_data() {
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<QString>("spokenName");
    QTest::addColumn<bool>("invisible");
    QTest::newRow("equation picture named by its window")
        << true << QString::fromUtf8("dN/dt = rN") << QString::fromUtf8("dN/dt = rN") << false;
    QTest::newRow("picture without a name")
        << true << QString() << QString::fromUtf8("Рисунок") << false;
    QTest::newRow("empty control named by its window")
        << false << QString::fromUtf8("Уравнения модели") << QString::fromUtf8("Уравнения модели")
        << false;
    QTest::newRow("empty control without a name: hidden from screen readers")
        << false << QString() << QString() << true;
}

void PictureTest::pictureIsAGraphic() {
    QFETCH(bool, loaded);
    QFETCH(QString, setName);
    QFETCH(QString, spokenName);
    QFETCH(bool, invisible);
    QWidget window;
    auto* image = new pop::TImage(&window);
    image->resize(60, 40);
    if (loaded) {
        image->LoadPicture(WriteJpeg(QSize(50, 30)), false);
    }
    image->setAccessibleName(setName);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(image);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QCOMPARE(accessible->text(QAccessible::Name), spokenName);
    QCOMPARE(static_cast<bool>(accessible->state().invisible), invisible);
    QAccessibleImageInterface* picture = accessible->imageInterface();
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->imageSize(), loaded ? QSize(50, 30) : QSize(0, 0));
    QCOMPARE(picture->imageDescription(), spokenName);
}

void PictureTest::loadingShowsANamelessPicture() {
    QWidget window;
    auto* image = new pop::TImage(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(image);
    QVERIFY(accessible->state().invisible);
    image->LoadPicture(WriteJpeg(QSize(20, 10)), true);
    QVERIFY(!accessible->state().invisible);
    QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8("Рисунок"));
}

void PictureTest::pictureIsDrawnUnscaledFromTheTopLeft() {
    pop::TImage image;
    image.resize(200, 100);
    image.LoadPicture(WriteTwoColourJpeg(dir_, QStringLiteral("small.jpg"), QSize(40, 20)), false);
    QCOMPARE(image.size(), QSize(200, 100));
    QCOMPARE(image.Picture().size(), QSize(40, 20));
    const QImage shot = image.grab().toImage();
    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
               qAbs(a.blue() - b.blue()) < 24;
    };
    QVERIFY(near(shot.pixelColor(2, 2), Qt::red));
    QVERIFY(near(shot.pixelColor(37, 17), Qt::blue));
    // Unscaled: outside the picture's 40 x 20 nothing of it is drawn.
    QVERIFY(!near(shot.pixelColor(100, 50), Qt::blue));
    QVERIFY(!near(shot.pixelColor(10, 50), Qt::red));
}

void PictureTest::pictureSizesItselfOnlyWhenAsked() {
    const QString path = WriteTwoColourJpeg(dir_, QStringLiteral("sized.jpg"), QSize(165, 74));
    pop::TImage fixed;
    fixed.resize(165, 93);
    fixed.LoadPicture(path, false);
    QCOMPARE(fixed.size(), QSize(165, 93));
    pop::TImage autoSized;
    autoSized.resize(10, 10);
    autoSized.LoadPicture(path, true);
    QCOMPARE(autoSized.size(), QSize(165, 74));
}

// A picture already on the screen shows a new picture, or its new scale, at once.
void PictureTest::shownPictureIsRepaintedWhenItChanges() {
    QWidget window;
    auto* image = new pop::TImage(&window);
    image->resize(100, 50);
    image->LoadPicture(WriteTwoColourJpeg(dir_, QStringLiteral("first.jpg"), QSize(40, 20)), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    PaintCounter painted;
    image->installEventFilter(&painted);
    image->LoadPicture(WriteTwoColourJpeg(dir_, QStringLiteral("second.jpg"), QSize(60, 30)),
                       false);
    QTRY_VERIFY(painted.count > 0);
    painted.count = 0;
    image->SetDrawScale(2.0);
    QTRY_VERIFY(painted.count > 0);
}

void PictureTest::pictureClickNeedsLeftPressAndReleaseOnIt() {
    RecordingParent parent;
    parent.resize(200, 100);
    pop::TImage image(&parent);
    image.resize(100, 100);
    parent.show();
    QSignalSpy clicks(&image, &pop::TImage::clicked);
    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(50, 50));
    QCOMPARE(clicks.count(), 0);
    // The buttons the picture does not use go on to the window around it; its own stay with it.
    const QList<QEvent::Type> passedOn{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    QCOMPARE(parent.seen, passedOn);
    parent.seen.clear();
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(150, 50)); // released off the picture
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(parent.seen.isEmpty());
}

void PictureTest::brokenPictureFails() {
    // A failing load leaves the picture shown before it.
    pop::TImage image;
    image.resize(100, 30);
    image.LoadPicture(WriteTwoColourJpeg(dir_, QStringLiteral("good.jpg"), QSize(40, 20)), false);
    QCOMPARE(image.Picture().size(), QSize(40, 20));
    QFile broken(dir_.filePath(QStringLiteral("broken.jpg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\xff\xd8\xff\xe0 not really a picture");
    broken.close();
    QVERIFY_THROWS_EXCEPTION(pop::Exception, image.LoadPicture(broken.fileName(), true));
    QVERIFY_THROWS_EXCEPTION(pop::Exception,
                             image.LoadPicture(dir_.filePath(QStringLiteral("missing.jpg")), true));
    QCOMPARE(image.Picture().size(), QSize(40, 20));
    QCOMPARE(image.size(), QSize(100, 30)); // not resized to a picture that never came
}

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
