#pragma once
// File dialog filters arrive in the "Name (*.ext)|*.ext|" form the programs carry (pairs of
// description and patterns, each ended by "|"); Qt's dialogs want "Name (*.ext);;Other (*.x *.y)".

#include <QString>

// "Arquivos Kelo (*.pKL)|*.pKL|" -> "Arquivos Kelo (*.pKL)". The patterns of each pair (";"
// between several) become the parenthesised part, which is what Qt reads; a description
// without its own "(...)" gets one. An empty or malformed text gives "" (all files).
QString qtFileFilter(const QString& pipeFilter);

// The first pattern's extension of the first pair without the dot ("pKL"), or "".
QString firstFilterExtension(const QString& pipeFilter);
