#pragma once

#include "foundation/Counter.h"
#include "widgets/models/TreeModel.h"
#include "widgets/options/OptionPair.h"

/// Settings as rows. The values of a special option are the children of its name row, when the model has one.
class OptionModel : public TreeModel<OptionPair>, private Counter
{
    Q_OBJECT

public:
    enum Column { NameColumn, CurrentMarkColumn, ValueColumn, DefaultColumn, FlagsColumn, ColumnCount };

    /// @name Column masks for a TreeView
    /// @{
    static constexpr unsigned NameAndValue = 1U << NameColumn | 1U << ValueColumn;
    static constexpr unsigned MarkAndValue = 1U << CurrentMarkColumn | 1U << ValueColumn;
    /// @}

    explicit OptionModel(QObject* parent = nullptr);

    /// On at first. When off, the values that are recorded in the resource file can be edited.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    int columnCount(const QModelIndex& = QModelIndex()) const override { return ColumnCount; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Changes the row, which keeps its place, and never the store.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    /// setData() has changed a value. The global store tells which of the two kinds its name is.
    void specialOptionModified(const OptionPair& pair);
    void optionModified(const OptionPair& pair);

protected:
    void _sort(int column, Qt::SortOrder order) override;

private:
    class SortFTor;

    bool _isNameRow(const QModelIndex& index) const;

    bool readOnly_ = true;
};
