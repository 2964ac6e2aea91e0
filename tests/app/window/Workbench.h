#pragma once

#include "app/Application.h"
#include "app/DefaultOptions.h"
#include "app/dialogs/RefPointDialog.h"
#include "app/markers/RefPointListWidget.h"
#include "app/window/MainWindow.h"
#include "digitizer/view/DataSetWidget.h"
#include "digitizer/view/DisplayWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "support/ModalScript.h"
#include "widgets/dialogs/MessageDialog.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>

#include <memory>

/// The running program with a blank picture of 400 by 300 pixels, and the hands of its user. For use in a SandboxTest.
class Workbench
{
public:
    /// Ten pixels to a unit, with the origin at pixel (50, 250) and y upwards.
    static RefPoint::List referencePoints()
    {
        return {RefPoint({50, 250}, {0, 0}), RefPoint({350, 250}, {30, 0}), RefPoint({50, 50}, {0, 20})};
    }

    static RefPoint::List markersAt(const QList<QPointF>& pixels)
    {
        RefPoint::List markers;
        for (const QPointF& pixel : pixels)
            markers.append(RefPoint(pixel, {}));
        return markers;
    }

    static QList<QPointF> pixelsOf(const QList<RefPoint>& markers)
    {
        QList<QPointF> pixels;
        for (const RefPoint& marker : markers)
            pixels.append(marker.global());
        return pixels;
    }

    static File image() { return QDir::home().filePath("plot.png"); }

    /// Shows what the resource file holds for the picture.
    Workbench()
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(image());

        // On a real screen, the real pointer must not hover over the window too.
        QCursor::setPos(0, 0);

        installDefaultOptions();
        // Resized after it is shown, a window can fall back to its first size for a moment, when a window manager's
        // answer to the showing comes late.
        XmlOptions::get().set("WINDOW_WIDTH", 780);
        XmlOptions::get().set("WINDOW_HEIGHT", 560);
        CommandLineArguments arguments;
        arguments << "dravinote"
                  << "--no-server" << image();
        application_ = std::make_unique<Application>(arguments);
        Singleton::get().setApplication(application_.get());
        application_->initApplicationManager();
        activate();
        // Changes merge only when a test asks for it, however fast or slow the machine is.
        QApplication::setDoubleClickInterval(0);
    }

    /// With the reference points above, and a marker set for each list of pixels.
    explicit Workbench(std::initializer_list<QList<QPointF>> sets) : Workbench()
    {
        ImageRecord::Collection collection;
        for (const QList<QPointF>& pixels : sets)
            collection.append(markersAt(pixels));
        window().setImageRecord(record(collection));
    }

    static ImageRecord record(const ImageRecord::Collection& collection)
    {
        ImageRecord record(image());
        record.setRefPoints(referencePoints());
        record.setCollection(collection);
        return record;
    }

    void save() const { application_->saveAction()->trigger(); }
    void quit() const
    {
        application_->quitAction()->trigger();
        application_->exec();
        QVERIFY(application_->shutDown());
    }

    MainWindow& window() const { return *application_->mainWindow(); }
    DisplayWidget& display() const { return window().displayWidget(); }
    RefPointPanel& panel() const { return window().refPointPanel(); }
    RefPointListWidget& list() const { return window().refPointListWidget(); }
    QTreeView& table() const { return *list().findChild<QTreeView*>(); }
    QUndoStack& history() const { return *window().findChild<QUndoStack*>(); }

    RefPoint marker(int row) const { return list().points().value(row); }
    QList<QPointF> pixels() const { return pixelsOf(list().points()); }
    QList<QPointF> selectedPixels() const { return pixelsOf(list().selection()); }

    QAction& listAction(const QString& text) const
    {
        for (QAction* action : list().actions()) {
            if (action->text() == text)
                return *action;
        }
        qFatal("no action %s", qPrintable(text));
    }

    static void mergeChanges() { QApplication::setDoubleClickInterval(3'600'000); }

    /// @name The pointer, at pixels of the display
    /// @{
    void moveTo(const QPoint& pixel) const { QTest::mouseMove(window().windowHandle(), _inWindow(pixel)); }
    void hover(const QPoint& pixel) const
    {
        // Qt drops a move to where the pointer is already.
        moveTo(pixel + QPoint(1, 0));
        moveTo(pixel);
    }
    void click(const QPoint& pixel) const { drag({pixel}); }
    void drag(const QList<QPoint>& path, Qt::KeyboardModifiers modifiers = {}) const
    {
        hover(path.first());
        QTest::mousePress(window().windowHandle(), Qt::LeftButton, modifiers, _inWindow(path.first()));
        const QPoint origin = _inWindow({});
        for (const QPoint& pixel : path.sliced(1))
            QTest::mouseMove(window().windowHandle(), origin + pixel);
        QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, modifiers, origin + path.last());
    }
    /// @}

    void activate() const
    {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    void press(const QKeySequence& keys) const
    {
        activate();
        QTest::keySequence(window().windowHandle(), keys);
    }
    void undo() const { press(QKeySequence::Undo); }
    void redo() const { press(QKeySequence::Redo); }

    void selectRows(int first, int last) const
    {
        for (const auto& [row, modifier] : {std::pair(first, Qt::NoModifier), std::pair(last, Qt::ShiftModifier)}) {
            const QModelIndex cell = table().model()->index(row, 0);
            table().scrollTo(cell);
            QTest::mouseClick(table().viewport(), Qt::LeftButton, modifier, table().visualRect(cell).center());
        }
    }

    QComboBox& setSelector() const { return *list().findChild<DataSetWidget*>()->findChild<QComboBox*>(); }
    void clickSetButton(const QString& toolTip) const
    {
        for (QToolButton* button : list().findChildren<QToolButton*>()) {
            if (button->toolTip() == toolTip)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    void editRefPoint(int row) const { panel().editActionGroup()->actions().at(row)->trigger(); }
    void removeRefPoint(int row)
    {
        expectMessage("Remove this reference point ?\n Existing markers will be invalidated.");
        panel().clearActionGroup()->actions().at(row)->trigger();
    }

    /// @name What the user does with the dialogs to come
    /// @{
    void expectMessage(const QString& text, bool accept = true)
    {
        dialogs.then<MessageDialog>([text, accept](MessageDialog& dialog) {
            QCOMPARE(dialog.text(), text);
            // Until then a window manager may leave it too small to have buttons.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(accept ? dialog.okButton() : dialog.cancelButton(), Qt::LeftButton);
        });
    }

    void expectCoordinates(const QString& x, const QString& y)
    {
        dialogs.then<RefPointDialog>([x, y](RefPointDialog& dialog) {
            const QList<QLineEdit*> editors = dialog.findChildren<QLineEdit*>();
            type(*editors.at(0), x);
            type(*editors.at(1), y);
            QTest::keyClick(editors.at(1), Qt::Key_Return);
        });
    }

    static void type(QLineEdit& editor, const QString& text)
    {
        editor.selectAll();
        QTest::keyClicks(&editor, text);
    }
    /// @}

    ModalScript dialogs;

private:
    QPoint _inWindow(const QPoint& pixel) const { return display().mapTo(&window(), pixel); }

    std::unique_ptr<Application> application_;
};
