#pragma once
// Small pieces shared by the report's generators.

#include <QString>

namespace rodare {

// A text typed by the user (project name, material name, property value) made safe for the page:
// HTML-escaped, and with "!" written as a character reference so that no later placeholder
// substitution can match inside it.
QString HtmlText(const QString& text);

// Replaces every occurrence of the exact, case-sensitive `key` in `text`.
void Substitute(QString& text, const char* key, const QString& value);

}  // namespace rodare
