// SPDX-License-Identifier: GPL-3.0-or-later
// The help window "Справка": instructions, theory and the about page.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

class QEvent;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace pop {

class TLinkCaption;

// The per-program values of the help window.
struct AboutConfig {
    struct NameLine {
        QString text;
        QPoint greyCopy;  // top-left of the grey shadow copy on the about page
        QPoint blackCopy; // top-left of the black copy (2 px up and left of the grey one)
        // Centred across the page at the copies' heights (x then only sets the grey copy's
        // offset from the black one): a translation's words are not the ones the places were
        // chosen for.
        bool centred = false;
    };
    std::vector<NameLine> nameLines; // "Моделирование", ...
    enum class FirstFocus { TabRow, AboutPage };
    FirstFocus firstFocus = FirstFocus::TabRow;
    QString instructionsSource; // document source of "Инструкции" (RTF or plain text)
    QString theorySource;       // document source of "Теоретические сведения"

    // The shipped documents as the bytes of their files. When not empty, a document is the
    // source of its page instead of the text above (which is written out as UTF-8).
    QByteArray instructionsDocument;
    QByteArray theoryDocument;

    // Shows a failure of filling the text views at creation (the program entry passes its
    // standard error box); when empty, the failure is only logged. The window is created anyway.
    std::function<void(const std::exception&)> reportCreateError;

    // When set, the window is built without its documents, which fill their pages (and report a
    // failure as above) on LoadDocuments() or the first ShowModal(), whichever comes first: a
    // program loads them once its main window is on the screen.
    bool documentsOnDemand = false;
};

// The name lines of a program's name marked with QT_TRANSLATE_NOOP("pop::AboutConfig", ...), one
// line of the text per line of the page: in the source language at `places` (grey copy, black
// copy) as designed; translated, centred at the same heights, lines beyond the places going on
// down at the places' line spacing.
std::vector<AboutConfig::NameLine>
ProgramNameLines(const char* name, const std::vector<std::pair<QPoint, QPoint>>& places);

// True for a bare host name: labels of letters, digits and hyphens separated by single dots,
// no label empty or starting or ending with a hyphen. Nothing else can reach the link opener.
bool IsPlainHostName(const QString& text);

// The bytes of a document source kept as a resource or file; empty when it cannot be read, so a
// missing document shows an empty page.
QByteArray ReadDocumentSource(const QString& path);

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(const AboutConfig& config, QWidget* parent = nullptr);
    ~TFormAbout() override;

public slots:
    // Shows the window modally; returns when it closes (always the cancel result). A slot, so
    // that the start-up connects a main window's helpRequested() to it by name.
    int ShowModal();

public:
    // Fills the pages with their documents if that was left for later (documentsOnDemand).
    void LoadDocuments();

    // Tests inject the opener of the links; by default QDesktopServices::openUrl.
    using UrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener);

    // Esc closes the window, whatever modifier keys are held; other keys are left alone.
    // Returns true when the key was used.
    bool FormKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);

    // Opens the clicked link caption's host name as https://HOST, if it is a plain host name.
    void Label3Click(QObject* sender);

    // The program's window scale, 1.0 (as designed) to 2.0: the documents' text grows by it, and
    // the window, its tabs and the about page with it as far as the screen's available area
    // holds them. The window keeps its place as far as the screen allows.
    void setScaleFactor(double factor);
    double scaleFactor() const { return scale_; }

signals:
    // Ctrl++, Ctrl+− and Ctrl+0 pressed in this window: the program's window scale is asked to
    // step, as in the main window, and answers with setScaleFactor().
    void zoomInRequested();
    void zoomOutRequested();
    void normalSizeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A grown window is fitted again to the screen once its frame is known.
    void moveEvent(QMoveEvent* event) override;
    // Never minimised on its own: it is restored at once.
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    void BuildAboutPage(const AboutConfig& config);
    void FormCreate();
    void BringToFront(); // from the event loop: restored, raised and activated while shown
    void addScaleCommands();
    // Sizes and places everything for scale_, after a change from `previous`.
    void applyScale(double previous);
    QSize clientLimit() const; // the largest client area the screen's available area holds
    QSize frameExtent() const; // what the frame adds to the client area, as far as known
    void keepOnScreen(); // the frame inside the available area, as near the chosen place as fits
    void layOutAboutPage(double factor); // the captions at `factor` times their 100 % places
    void scaleDocuments();               // the documents' text at scale_
    // The first character at the top of each scrolled view and how far below the view's top
    // edge its line begins, to scroll back to after a change.
    struct ReadingPlace {
        QTextEdit* view;
        int topPosition;
        int offset;
    };
    std::vector<ReadingPlace> readingPlaces() const;
    void restoreReadingPlaces(const std::vector<ReadingPlace>& places);

    UrlOpener opener_;
    // The documents not yet in their pages, and who hears of a failure to put them there.
    bool documentsPending_ = false;
    QString pendingInstructions_;
    QString pendingTheory_;
    std::function<void(const std::exception&)> reportCreateError_;
    bool shownBefore_ = false;
    QPointer<QWidget> lastFocus_;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    // The hidden document sources: never shown, word wrap off, holding the documents as text.
    QPlainTextEdit* Memo1 = nullptr; // plain multi-line text, of "Инструкции"
    QTextEdit* RichEdit2 = nullptr;
    QTextEdit* Memo2 = nullptr; // rich-text control in plain-text mode, of "Теоретические сведения"
    TLinkCaption* Label3 = nullptr;
    TLinkCaption* Label4 = nullptr;
    AboutConfig::FirstFocus firstFocus_;

    // The about page's captions as laid out at 100 %: a caption either centred on the page's
    // column at a top, or at a top-left corner; the program's name in a font of its own.
    struct Caption {
        QLabel* label;
        QPoint at; // for a centred caption, x is an offset from the centred place
        bool centred;
        bool name;
    };
    std::vector<Caption> captions_;
    double scale_ = 1.0;
    // The window's size and place as the user chose them (the size as at 100 %), and what the
    // last step of the scale made of them.
    QSizeF chosenSize_;
    QSize scaledSize_;
    QPoint chosenPlace_;
    QPoint scaledPlace_;
    QSize fittedFrame_; // the frame the window was last fitted with
};

} // namespace pop
