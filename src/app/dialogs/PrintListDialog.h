#pragma once

#include "digitizer/data/RefPoint.h"
#include "widgets/dialogs/CustomDialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QToolButton;
class QVBoxLayout;
class TextEditor;

/// Shows marker sets as a table to copy, in the form and of the sets that the user chooses.
class PrintListDialog : public CustomDialog
{
    Q_OBJECT

public:
    /// For setCollection(): all sets are chosen at first.
    static constexpr int AllSets = -1;

    explicit PrintListDialog(QWidget* parent = nullptr);

    /// @param current the set that is chosen at first
    void setCollection(const QList<RefPoint::List>& sets, int current = AllSets);

    /// The opener connects it to the dialog of the number formats.
    QToolButton* configurationButton() const { return configurationButton_; }

public slots:
    void updateText();

private:
    void _buildHeader();
    void _buildSetPanel();
    void _arrange();
    void _saveFormat();
    bool _offersSets() const { return sets_.size() != 1; }
    QList<int> _chosenSets() const;

    QGridLayout* grid_;
    QWidget* header_ = nullptr;
    QComboBox* formatBox_ = nullptr;
    QToolButton* configurationButton_ = nullptr;
    QWidget* setPanel_ = nullptr;
    QVBoxLayout* setLayout_ = nullptr;
    QList<QCheckBox*> setBoxes_;
    TextEditor* editor_;
    QList<RefPoint::List> sets_;
};
