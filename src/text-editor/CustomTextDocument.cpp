/*
 * Traces when a document is created and destroyed; the rest is inherited.
 */
#include "text-editor/CustomTextDocument.h"

#include "foundation/Debug.h"

CustomTextDocument::CustomTextDocument(QObject* parent) : QTextDocument(parent), Counter("CustomTextDocument")
{
    Debug::entry();
}

CustomTextDocument::~CustomTextDocument()
{
    Debug::entry();
}
