#pragma once

#include "widgets/options/ListCommands.h"
#include "widgets/options/OptionPair.h"
#include "widgets/options/OptionWidget.h"

#include <QFileDialog>
#include <QWidget>

class EditDialog;
class OptionModel;
class TreeView;

/// Edits the values of a special option, shown in the order of their texts. The user knows the current value as the
/// default one.
class OptionListBox : public QWidget, public OptionWidget
{
    Q_OBJECT

public:
    OptionListBox(QWidget* parent, const QString& optionName);

    /// Whether values can be chosen in the file dialog, and of which kind they are then.
    void setBrowsable(bool browsable) { browsable_ = browsable; }
    void setFileMode(QFileDialog::FileMode mode) { fileMode_ = mode; }

    void read(const Options& options) override;
    /// A store that already holds these values keeps its order of them.
    void write(Options& options) override;

signals:
    void modified();

private:
    void _setUpList();
    void _installCommands();
    void _updateButtons();

    void _add();
    void _edit();
    void _remove();
    void _setDefault();

    void _finishEdit(const OptionPair& pair, const EditDialog& dialog);
    void _dropEmptyValue();
    QList<OptionPair> _removableSelection() const;
    void _reportChange();

    bool browsable_ = false;
    QFileDialog::FileMode fileMode_ = QFileDialog::AnyFile;
    OptionModel* model_;
    TreeView* list_;
    ListCommands::Command edit_;
    ListCommands::Command remove_;
    ListCommands::Command default_;
};
