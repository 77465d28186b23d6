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

// A name typed into a save dialog with the extension ("pvt") added unless it already ends with it
// (in any case): "2.5" -> "2.5.pvt", "trecho" -> "trecho.pvt", "x.PVT" stays. Qt adds its default
// suffix only to a name without a dot. Empty names and extensions are returned as they are.
QString WithExtension(const QString& name, const QString& extension);
