#pragma once

#include "foundation/Counter.h"
#include "text-editor/HistoryComboBox.h"
#include "text-editor/TextSelection.h"
#include "widgets/dialogs/BaseDialog.h"

#include <QList>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

/// Asks what to find, also while it is being typed. The dialog knows nothing of what is searched: it emits find(),
/// and is told the outcome through matchFound() and noMatchFound().
///
/// All find and replace dialogs of the process share one history of searched texts.
class BaseFindDialog : public BaseDialog, private Counter
{
    Q_OBJECT

public:
    explicit BaseFindDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Opens the dialog for a new search: centred, active, with regular expressions offered, the history up to date,
    /// no notice, and the first 1024 characters of the text ready to be typed over.
    void present(const QString& text);

    CustomComboBox& editor() const { return *editor_; }

    QString text() const { return editor_->currentText(); }
    /// Shows the text selected, and adds it to the history.
    void setText(const QString& text);

    /// Lists the history, with what other dialogs have added. The find text stays, and nothing is searched.
    virtual void synchronize();

    /// An option that is switched off is unchecked too.
    void enableEntireWord(bool on);
    void enableRegExp(bool on);

    /// The request that the dialog shows.
    virtual TextSelection selection(bool noIncrement) const;

public slots:
    void matchFound();
    void noMatchFound();

signals:
    void find(const TextSelection& selection);

protected:
    QGridLayout& _editionLayout() const { return *editionLayout_; }
    QBoxLayout& _locationLayout() const { return *locationLayout_; }
    QBoxLayout& _buttonLayout() const { return *buttonLayout_; }
    QCheckBox& _entireWordCheckBox() const { return *entireWordCheckBox_; }
    QPushButton& _findButton() const { return *findButton_; }

    /// Adds a labelled row to the edition layout.
    HistoryComboBox* _addEditor(int row, const QString& label, HistoryComboBox::History& history);
    /// A button that Return does not press, and that needs a find text.
    QPushButton* _createSearchButton(const QString& text);

    /// Keeps the button disabled while there is no find text.
    void _addDisabledButton(QAbstractButton* button) { disabledButtons_.append(button); }
    const QList<QAbstractButton*>& _disabledButtons() const { return disabledButtons_; }
    void _updateButtons(const QString& text = QString());

    void _addSearchedString(const QString& text) { editor_->remember(text); }
    void _updateFindComboBox();
    void _stopFindingAsYouType() { disconnect(findAsYouType_); }

private:
    void _buildEditor();
    QLayout* _buildOptions();
    void _buildButtons();

    void _find();
    void _findNoIncrement();
    void _regExpChecked(bool checked);
    void _updateEntireWord();

    QGridLayout* editionLayout_;
    QBoxLayout* locationLayout_;
    QBoxLayout* buttonLayout_;
    HistoryComboBox* editor_ = nullptr;
    QCheckBox* backwardCheckBox_ = nullptr;
    QCheckBox* caseSensitiveCheckBox_ = nullptr;
    QCheckBox* regExpCheckBox_ = nullptr;
    QCheckBox* entireWordCheckBox_ = nullptr;
    QLabel* notice_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QList<QAbstractButton*> disabledButtons_;
    QMetaObject::Connection findAsYouType_;
    bool offersEntireWord_ = true;
};
