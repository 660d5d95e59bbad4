// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what screen readers see of the picture control.
#include "form_support.h"

#include <QAccessible>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(QAccessible::Role)

class FormSupportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void pictureIsAGraphic_data();
    void pictureIsAGraphic();
    void loadingShowsANamelessPicture();
    void formsReadAsWindowsNamedByTheirCaption();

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

void FormSupportTest::pictureIsAGraphic_data() {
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

void FormSupportTest::pictureIsAGraphic() {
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

void FormSupportTest::loadingShowsANamelessPicture() {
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

QTEST_MAIN(FormSupportTest)
void FormSupportTest::formsReadAsWindowsNamedByTheirCaption() {
    QWidget form;
    pop::SetFormCaptionAndIcon(&form, QStringLiteral("Моделирование роста популяций"),
                               QStringLiteral(":/none/window"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Моделирование роста популяций"));

    // Other top-level widgets keep Qt's own reading.
    QWidget plain;
    QVERIFY(QAccessible::queryAccessibleInterface(&plain)->role() != QAccessible::Window);
}

#include "form_support_test.moc"
