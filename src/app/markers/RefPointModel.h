#pragma once

#include "digitizer/data/RefPoint.h"
#include "widgets/models/ListModel.h"

/// The markers of one set as table rows, always in the set's own order.
class RefPointModel : public ListModel<RefPoint>
{
    Q_OBJECT

public:
    /// Also the bit numbers of the stored column mask.
    enum Column {
        IndexColumn,
        GlobalColumn,
        LocalColumn,
        ErrorXColumn,
        ErrorYColumn,
        ErrorSystXColumn,
        ErrorSystYColumn,
        ColumnCount
    };

    explicit RefPointModel(QObject* parent = nullptr);

    /// @name The number formats of image positions, graph positions and errors
    /// @{
    void setGlobalFormat(const QString& format) { _setFormat(globalFormat_, format); }
    void setLocalFormat(const QString& format) { _setFormat(localFormat_, format); }
    void setErrorFormat(const QString& format) { _setFormat(errorFormat_, format); }
    /// @}

    /// While the reference frame is not valid, all cells are greyed, from their next repaint on.
    void setValid(bool valid) { valid_ = valid; }

    int columnCount(const QModelIndex& = QModelIndex()) const override { return ColumnCount; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    void _sort(int, Qt::SortOrder) override {}
    size_t _hash(const RefPoint& marker) const override;

private:
    void _setFormat(QString& member, const QString& format);
    QVariant _text(const QModelIndex& index) const;
    QVariant _errorText(const RefPoint& marker, RefPoint::ErrorKind kind) const;

    QString globalFormat_;
    QString localFormat_;
    QString errorFormat_;
    bool valid_ = true;
};
