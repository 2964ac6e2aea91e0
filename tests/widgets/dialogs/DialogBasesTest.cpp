/*
 * Checks how dialogs remember their size, stay on the screen, centre themselves and choose their
 * buttons, how the grid places widgets, and where file requests start. Sizes and positions pass
 * through XmlOptions under the name given to setOptionName() with an ending such as _WIDTH or _X.
 * They are written with a delay, so tests wait for them with the QTRY macros. Expected geometry is
 * mostly derived from the available screen area, as the screen differs between machines. Blocking
 * file requests are answered by a script that is set up before the request runs.
 */
#include "foundation/XmlOptions.h"
#include "support/ModalScript.h"
#include "support/SandboxTest.h"
#include "widgets/dialogs/CustomDialog.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/GridLayout.h"
#include "widgets/dialogs/QtUtil.h"
#include "widgets/dialogs/WidgetMonitor.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>

#include <climits>

namespace {

// The screen without panels and docks. Several expected positions are built from its width and
// height alone, so they count on an area that begins at (0, 0).
QRect desktop()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Puts both sides in place as a former session would have left them. Call it before the window
// that is to read them is shown. Unusable values are stored as they are.
void storeSize(const QSize& size)
{
    XmlOptions::get().set("PROBE_WIDTH", size.width());
    XmlOptions::get().set("PROBE_HEIGHT", size.height());
}

/// Types the text into the file dialog that the request opens, or cancels it when there is no text.
template <typename Request>
auto answerWith(const QString& typed, Request request)
{
    // The script has to be ready before request() is called, since that call blocks until the
    // dialog is closed, and it must live until the call returns.
    ModalScript script;
    script.then<QFileDialog>([typed](QFileDialog& dialog) {
        if (typed.isEmpty())
            return;
        // This is the object name of the input field in Qt's own file dialog, so the step does not
        // work with a native one.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(typed);
        // QFileDialog declares accept() protected, while it is public in QDialog. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    return request();
}

} // namespace

class DialogBasesTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void onlyNamedDialogsStoreTheirSize()
    {
        BaseDialog renamed;
        renamed.setOptionName("DROPPED");
        renamed.show();
        renamed.resize(300, 200);
        // The resize above may have a save waiting. Taking the name away has to drop it, or
        // DROPPED settings would turn up in the count below.
        renamed.setOptionName(QString());

        const qsizetype settingsBefore = XmlOptions::get().options().size();
        BaseDialog named;
        named.setOptionName("PROBE");
        named.show();
        named.resize(420, 310);
        named.move(30, 40);
        QTRY_VERIFY(XmlOptions::get().contains("PROBE_WIDTH"));
        // Exactly two more settings: the width and the height. The move is not stored, and nothing
        // arrives late from the first dialog.
        QCOMPARE(XmlOptions::get().options().size(), settingsBefore + 2);

        BaseDialog next;
        next.setOptionName("PROBE");
        next.show();
        QCOMPARE(next.size(), QSize(420, 310));
    }

    void positionIsStoredOnRequest()
    {
        QWidget window;
        WidgetMonitor monitor(&window);
        monitor.setMode(WidgetMonitor::Position);
        monitor.setOptionName("PROBE");
        window.move(30, 40);
        window.show();
        QTRY_VERIFY(XmlOptions::get().contains("PROBE_X"));
        // Compared with the actual position and not with (30, 40), since a window manager may
        // place the window elsewhere.
        QCOMPARE(QPoint(XmlOptions::get().get<int>("PROBE_X"), XmlOptions::get().get<int>("PROBE_Y")), window.pos());
        QVERIFY(!XmlOptions::get().contains("PROBE_WIDTH"));
    }

    void rememberedSizeComesBack_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        const QSize large = desktop().size() - QSize(30, 50);
        // When Qt chooses the first size of a window itself, it stops at two thirds of the screen.
        // A remembered size must not be cut that way. The margin of 30 by 50 leaves room for the
        // window frame.
        QTest::newRow("over two thirds of the screen") << large << large;
        QTest::newRow("larger than the screen") << QSize(INT_MAX, INT_MAX) << desktop().size();
    }

    void rememberedSizeComesBack()
    {
        QFETCH(QSize, stored);
        storeSize(stored);
        CustomDialog dialog(nullptr);
        dialog.setOptionName("PROBE");
        dialog.centerOnParent().show();
        QTEST(dialog.size(), "shown");
        QTRY_VERIFY(desktop().contains(dialog.frameGeometry()));

        // Once the dialog has been shown, hiding and showing it keeps the size it has now and does
        // not bring back the stored one.
        dialog.resize(300, 200);
        dialog.hide();
        dialog.show();
        QCOMPARE(dialog.size(), QSize(300, 200));
    }

    void sizeCutToTheScreenIsNotStored()
    {
        // Too large in one direction only. On an area of 800 by 600 this stores 1600 by 300, and
        // the window is shown with 800 by 300.
        const QSize wide(desktop().width() * 2, desktop().height() / 2);
        storeSize(wide);
        QWidget window;
        WidgetMonitor monitor(&window);
        monitor.setOptionName("PROBE");
        window.show();
        QCOMPARE(window.size(), QSize(desktop().width(), wide.height()));
        // Cutting the size resizes the window too, but that must not count as a change by the
        // user. Otherwise a short stay on a small screen would overwrite the stored size.
        QVERIFY(!monitor.hasPendingSave());

        window.resize(300, 200);
        QVERIFY(monitor.hasPendingSave());
        QTRY_COMPARE(XmlOptions::get().get<int>("PROBE_WIDTH"), 300);
        QCOMPARE(XmlOptions::get().get<int>("PROBE_HEIGHT"), 200);
    }

    void unusableSizeLeavesTheOwnHint()
    {
        CustomDialog dialog(nullptr);
        const QSize own = dialog.sizeHint();
        dialog.setOptionName("PROBE");
        // A width without a height is no size, and neither is a pair with a negative side. In both
        // cases the whole pair is ignored, and the valid 400 is not used by itself.
        XmlOptions::get().set("PROBE_WIDTH", 400);
        QCOMPARE(dialog.sizeHint(), own);
        storeSize({400, -3});
        QCOMPARE(dialog.sizeHint(), own);
    }

    void aDialogOpensWideEnoughForItsTitle()
    {
        CustomDialog dialog(nullptr);
        const QSize own = dialog.sizeHint();
        dialog.setWindowTitle("Discard the changes to the markers of this image");
        QFont bold = dialog.font();
        bold.setBold(true);
        const qreal title = QFontMetricsF(bold).horizontalAdvance(dialog.windowTitle());
        // Beside the text, a title bar has the window's icon and its buttons.
        const qreal titleBar = title + 100;
        // Makes sure that the contents alone are too narrow for the title, as the next check would
        // otherwise prove nothing.
        QVERIFY(own.width() < titleBar);
        QVERIFY(dialog.sizeHint().width() > titleBar);
        QCOMPARE(dialog.sizeHint().height(), own.height());

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.width() > titleBar);
    }

    void centring_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        const QSize size(300, 200);
        const QPoint corner(desktop().width(), desktop().height());
        // The free space is halved and added to the corner: 100 + (400 - 300) / 2 = 150 and 50 +
        // (300 - 200) / 2 = 100.
        QTest::newRow("plain") << QRect(100, 50, 400, 300) << size << QPoint(150, 100);
        // The offsets are 0.5 and -0.5, and both become 0. Rounding down would give 49 for the
        // vertical position.
        QTest::newRow("half a pixel is dropped") << QRect(100, 50, 301, 199) << size << QPoint(100, 50);
        // Centring would start at 185 and 135 before the corner, so the widget would reach 115 and
        // 65 beyond the screen. It is moved back until it ends at the corner.
        QTest::newRow("pulled back") << QRect(corner - QPoint(60, 60), QSize(50, 50)) << size
                                     << corner - QPoint(300, 200);
        // Centring gives 100 + (400 - 9000) / 2 = -4200. What does not fit is aligned with the
        // left edge, so the start of the widget stays in view.
        QTest::newRow("wider than the screen") << QRect(100, 50, 400, 300) << QSize(9000, 200) << QPoint(0, 100);
    }

    void centring()
    {
        QFETCH(QRect, window);
        QFETCH(QSize, size);
        QWidget reference;
        reference.setGeometry(window);
        QTEST(QtUtil::centerOnWidget(size, &reference), "position");
    }

    void centringOnAChildItsWindowAndTheScreen()
    {
        QWidget window;
        window.setGeometry(100, 50, 400, 300);
        QWidget child(&window);
        child.setGeometry(120, 80, 200, 100);
        // The child's position counts from its window, so it begins at (220, 130) on the screen.
        // Adding half the free space, 50 and 25, gives (270, 155).
        QCOMPARE(QtUtil::centerOnWidget({100, 50}, &child), QPoint(270, 155));

        QWidget placed;
        placed.resize(100, 50);
        // Unlike centerOnWidget(), this takes the window that holds the child: 100 + (400 - 100) /
        // 2 = 250 and 50 + (300 - 50) / 2 = 175.
        QCOMPARE(QtUtil::centerOnParent(&placed, &child)->pos(), QPoint(250, 175));
        const QPoint centred((desktop().width() - 100) / 2, (desktop().height() - 50) / 2);
        QCOMPARE(QtUtil::centerOnParent(&placed, nullptr)->pos(), centred);
        QCOMPARE(QtUtil::centerOnWidget({100, 50}, nullptr), centred);
    }

    void uniconifyRestoresTheFormerState()
    {
        BaseDialog dialog;
        QVERIFY(dialog.uniconify().isVisible());
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowNoState}) {
            dialog.setWindowState(state);
            // This replaces the whole state, so windowState() no longer tells whether the dialog
            // was maximized. It has to remember that itself. The second round checks that the
            // maximized state of the first is not brought back.
            dialog.setWindowState(Qt::WindowMinimized);
            QCOMPARE(dialog.uniconify().windowState(), state);
        }
    }

    void flagsChooseTheButtons()
    {
        const CustomDialog bare(nullptr, {});
        QVERIFY(bare.findChildren<QWidget*>().isEmpty());

        const CustomDialog notice(nullptr, CustomDialog::OkButton | CustomDialog::Separator);
        // With nothing to cancel, the single button is named "Close". Beside a Cancel button it is
        // "Ok".
        QCOMPARE(notice.okButton()->text(), "Close");
        QVERIFY(notice.hasSeparator() && !notice.cancelButton());

        CustomDialog question(nullptr, CustomDialog::OkButton | CustomDialog::CancelButton);
        QCOMPARE(question.okButton()->text(), "Ok");
        QSignalSpy accepted(&question, &QDialog::accepted);
        QSignalSpy rejected(&question, &QDialog::rejected);
        question.show();
        QTest::keyClick(&question, Qt::Key_Return);
        QTRY_COMPARE(accepted.size(), 1);
        question.show();
        question.cancelButton()->click();
        QCOMPARE(rejected.size(), 1);
    }

    void gridFillsRowByRow()
    {
        QWidget page;
        auto* grid = new GridLayout(&page);
        // Reads the item added last. The layout keeps items in the order of adding, so the last
        // index belongs to the newest widget.
        const auto lastCell = [grid] {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->count() - 1, &row, &column, &rowSpan, &columnSpan);
            return std::tuple(row, column, grid->itemAt(grid->count() - 1)->alignment());
        };
        const auto add = [&](auto... placement) {
            grid->addWidget(new QWidget, placement...);
            return lastCell();
        };
        const Qt::Alignment none, right = Qt::AlignRight, top = Qt::AlignTop;

        QCOMPARE(add(), std::tuple(0, 0, none));
        grid->setMaxCount(2);
        grid->setColumnAlignment(0, right);
        // The first widget filled row 0, as a row held one cell by then. Rows of two begin here,
        // and the alignment set for column 0 applies.
        QCOMPARE(add(), std::tuple(1, 0, right));
        QCOMPARE(add(), std::tuple(1, 1, none));
        // An alignment given with the widget replaces that of the column.
        QCOMPARE(add(top), std::tuple(2, 0, top));
        // A widget with a cell of its own gets no column alignment. It covers rows 3 and 4, so the
        // next automatic cell is in row 5.
        QCOMPARE(add(3, 0, 2, 2), std::tuple(3, 0, none));
        QCOMPARE(add(), std::tuple(5, 0, right));
    }

    void fileRequestsStartWhereTheLastOneEnded()
    {
        const File image = makeFile("plots/a.png");
        const File inner = makeFile("plots/sub/b.png");
        const QString plots = image.path();
        const auto getFile = [] { return FileDialog(nullptr).getFile(); };
        const auto getFiles = [] { return FileDialog(nullptr).getFiles(); };

        QCOMPARE(FileDialog(nullptr).selectedFile(), QDir::currentPath());
        // A relative name counts from the directory in which the dialog starts, here the current
        // one.
        QCOMPARE(answerWith("plots/a.png", getFile), QString(image));
        QCOMPARE(FileDialog(nullptr).selectedFile(), plots);

        QVERIFY(answerWith({}, getFile).isNull());
        QVERIFY(answerWith({}, getFiles).isEmpty());
        // Cancelled requests leave the directory alone. It is shared by all file dialogs, as each
        // request here makes a new one.
        QCOMPARE(FileDialog::workingDirectory(), plots);

        QCOMPARE(answerWith("sub/b.png", getFiles), QStringList{inner});
        QCOMPARE(FileDialog::workingDirectory(), plots + "/sub");

        const auto getDirectory = [] { return FileDialog(nullptr).setFileMode(QFileDialog::Directory).getFile(); };
        QCOMPARE(answerWith(plots + "/sub", getDirectory), plots + "/sub");
        // For a chosen directory, its parent is remembered, so the next request shows the chosen
        // one among its neighbours.
        QCOMPARE(FileDialog::workingDirectory(), plots);

        const auto save = [] { return FileDialog(nullptr).setAcceptMode(QFileDialog::AcceptSave).getFile(); };
        // The file does not exist yet, which is accepted when saving.
        QCOMPARE(answerWith("sub/new.xml", save), plots + "/sub/new.xml");

        QCOMPARE(FileDialog(nullptr).selectFile(image).workingDirectory(), plots);
        // A directory handed to selectFile() becomes the working directory itself, while a file
        // stands for the directory that holds it.
        QCOMPARE(FileDialog(nullptr).selectFile(inner.path()).workingDirectory(), plots + "/sub");
    }
};

DRAVINOTE_TEST_MAIN(DialogBasesTest)
#include "DialogBasesTest.moc"
