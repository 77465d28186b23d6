#pragma once
// Windows-1252, the single-byte code page of the files the suite shares with spreadsheet
// programs. Implemented here because Qt's own converters do not all carry it.

#include <QByteArray>
#include <QString>

QString fromCp1252(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray toCp1252(const QString& text);

// A text file of unknown encoding: UTF-8 when it starts with the byte-order mark (left out) or is
// valid UTF-8 holding non-ASCII text, else Windows-1252 (which any byte sequence is).
QString FromUtf8OrCp1252(const QByteArray& bytes);
