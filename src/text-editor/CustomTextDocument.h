#pragma once

#include "foundation/Counter.h"
#include "text-editor/Key.h"

#include <QTextDocument>

/// The document of a text editor. Its key is associated with every editor that shows it; the last one deletes it.
class CustomTextDocument : public QTextDocument, public Base::Key, private Counter
{
    Q_OBJECT

public:
    explicit CustomTextDocument(QObject* parent = nullptr);
    ~CustomTextDocument() override;
};
