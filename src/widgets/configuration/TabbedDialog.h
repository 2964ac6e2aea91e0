#pragma once

#include "foundation/Counter.h"
#include "widgets/dialogs/BaseDialog.h"
#include "widgets/models/ListModel.h"

#include <QIcon>

class AnimatedStackedWidget;
class QBoxLayout;
class SimpleListView;

/// A dialog of several pages, chosen from a list at its left. Derived dialogs add the buttons.
class TabbedDialog : public BaseDialog, private Counter
{
    Q_OBJECT

public:
    explicit TabbedDialog(QWidget* parent = nullptr);
    ~TabbedDialog() override;

    /// Adds a page and returns the widget for its content, which has a vertical layout.
    ///
    /// The list shows the title, and the page's heading the description if there is one. With `expand` the content
    /// fills the page; without, it stays at the top.
    QWidget* addPage(const QIcon& icon, const QString& title, const QString& description = QString(),
                     bool expand = false);
    QWidget* addPage(const QString& title, const QString& description = QString(), bool expand = false);

protected:
    /// A page's entry in the list.
    class Item : private ::Counter
    {
    public:
        explicit Item(const QString& name = QString(), QWidget* widget = nullptr)
            : ::Counter("TabbedDialog::Item"), name_(name), widget_(widget)
        {
        }

        const QString& name() const { return name_; }
        QWidget* widget() const { return widget_; }
        const QIcon& icon() const { return icon_; }
        void setIcon(const QIcon& icon) { icon_ = icon; }

        /// Pages may share a title, so the widget tells them apart.
        bool operator==(const Item& other) const { return widget_ == other.widget_; }

    private:
        QString name_;
        QWidget* widget_;
        QIcon icon_;
    };

    /// The pages, in the order in which they were added.
    class Model : public ListModel<Item>
    {
    public:
        using ListModel::ListModel;

        int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
        Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }
        QVariant data(const QModelIndex& index, int role) const override;
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    protected:
        void _sort(int, Qt::SortOrder) override {}
    };

    Model& _model() const { return *model_; }
    SimpleListView& _list() const { return *list_; }
    AnimatedStackedWidget& _stack() const { return *stack_; }
    QBoxLayout& _buttonLayout() const { return *buttonLayout_; }

private:
    void _listPage(const QIcon& icon, const QString& title, QWidget* page);
    void _display(const QModelIndex& index);

    Model* model_;
    SimpleListView* list_;
    AnimatedStackedWidget* stack_;
    QBoxLayout* buttonLayout_;
};
