/*
 * Reads an F25 deflectometer file into a survey of stations and their drops. The text is split
 * into lines; one Reader then checks the header, walks the data lines by their leading id and
 * finally decides whether the file was cut short. State carries from line to line: the header's
 * sensor layout fixes the columns of a drop, a GPS line waits for the next station, and drops,
 * conditions and temperatures go to the last station opened. A header fault refuses the file,
 * while later faults are recorded in the survey that is returned.
 */
#include "records/fwd_f25.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

#include "common/cp1252.h"
#include "common/ptbr.h"
#include "common/text_table.h"

namespace records {

namespace {

// A new id needs its entry in Texts(), and the placeholders of that entry must match the arguments
// of its Format calls in number, type and order.
enum TextId {
    TxtCannotOpen = 1,
    TxtNotF25,
    TxtNoHeaderLength,
    TxtHeaderCount,
    TxtLinesPerDrop,
    TxtEdition,
    TxtHeaderCut,
    TxtNoSensorLine,
    TxtPlateRadius,
    TxtSensorOffset,
    TxtUnreadable,
    TxtNoValue,
    TxtNil,
    TxtBlank,
    TxtShortDrop,
    TxtUnitOpen,
    TxtUnitUnknown,
    TxtUnitNames,
    TxtTemperatureUnit,
    TxtDropBeforeStation,
    TxtLineBeforeStation,
    TxtLineAfterDrops,
    TxtUnknownLine,
    TxtHistoryCount,
    TxtHistoryNumber,
    TxtCutLine,
    TxtCutStation,
    TxtCutHistory,
    TxtSensorsChanged,
    TxtPressure,
    TxtDeflection,
    TxtChainage,
    TxtTemperatures,
    TxtGps,
};

// Built once, on the first call. TxtUnitNames and TxtTemperatures each hold three names split by
// bars, which the callers pick by position from 0, so reordering the names would mislabel the
// messages.
const TextTable& Texts() {
    static const TextTable texts{
        {TxtCannotOpen, "Não foi possível abrir o arquivo: %s"},
        {TxtNotF25, "O arquivo não é um arquivo F25: a primeira linha não começa com \"5001,\"."},
        {TxtNoHeaderLength, "A linha 5001 não diz quantas linhas tem o cabeçalho: \"%s\"."},
        {TxtHeaderCount,
         "O arquivo diz ter \"%s\" cabeçalhos; só se lê o arquivo de um cabeçalho."},
        {TxtLinesPerDrop,
         "O arquivo diz gravar \"%s\" linhas por queda; só se lê o arquivo de uma linha por "
         "queda."},
        {TxtEdition, "Edição \"%s\" do formato F25; só se lê a edição 25."},
        {TxtHeaderCut, "O arquivo termina no cabeçalho: tem %d das %d linhas."},
        {TxtNoSensorLine,
         "O cabeçalho não tem a linha 5020 (raio da placa e posições dos sensores)."},
        {TxtPlateRadius, "Raio da placa ilegível ou não positivo: \"%s\"."},
        {TxtSensorOffset, "Posição do sensor %d ilegível: \"%s\"."},
        {TxtUnreadable, "%s ilegível: \"%s\"."},
        {TxtNoValue, "%s sem valor (%s)."},
        {TxtNil, "N0"},
        {TxtBlank, "vazio"},
        {TxtShortDrop, "A linha tem %d leituras de deflexão e os sensores pedem %d."},
        {TxtUnitOpen,
         "Estaca em %s (unidade %d): o formato não define como se escreve; a estaca não foi "
         "convertida."},
        {TxtUnitUnknown, "Unidade da estaca desconhecida: \"%s\"; a estaca não foi convertida."},
        {TxtUnitNames, "km estendido|milha estendida|milha e pés"},
        {TxtTemperatureUnit,
         "Unidade das temperaturas desconhecida: \"%s\" (0 °C, 1 °F); as temperaturas não foram "
         "lidas."},
        {TxtDropBeforeStation, "Queda antes da primeira estaca (linha 5301): não foi lida."},
        {TxtLineBeforeStation, "Linha %d antes da primeira estaca (linha 5301): não foi lida."},
        {TxtLineAfterDrops, "Linha %d depois das quedas da estaca: não foi lida."},
        {TxtUnknownLine, "Linha de identificador desconhecido \"%s\": não foi lida."},
        {TxtHistoryCount,
         "Bloco de histórico sem número de linhas legível; as linhas numeradas a partir de 1001 "
         "que o seguem não foram lidas."},
        {TxtHistoryNumber,
         "Linha \"%s\" no bloco de histórico da linha %d, onde se espera a %d; tomada como do "
         "bloco."},
        {TxtCutLine, "A última linha não termina: o arquivo foi cortado e ela não foi lida."},
        {TxtCutStation, "O arquivo termina na estaca da linha %d antes da primeira queda."},
        {TxtCutHistory,
         "O arquivo termina no bloco de histórico da linha %d: tem %d das %d linhas."},
        {TxtSensorsChanged,
         "A linha 5020 muda os sensores no meio do arquivo: a leitura para aqui."},
        {TxtPressure, "Pressão na placa"},
        {TxtDeflection, "Deflexão do sensor D%d"},
        {TxtChainage, "Estaca"},
        {TxtTemperatures,
         "Temperatura do revestimento|Temperatura da superfície|Temperatura do ar"},
        {TxtGps, "Dado de GPS"},
    };
    return texts;
}

QString Text(int id) { return Texts().text(id); }
QString Format(int id, std::initializer_list<ptbr::Arg> args) {
    return ptbr::sprintf(Text(id).toUtf8().constData(), args);
}

F25Problem Problem(F25Fault fault, int line, QString reason) {
    return {fault, line, std::move(reason)};
}

// One item of a line: a text in double quotes as typed between them, anything else without the
// blanks that right-justify it.
struct Item {
    QString text;
    bool quoted = false;
};

// A quote opens a text only at the start of an item; the text runs to the next quote (commas
// included) or, unclosed, to the end of the line, and what follows it up to the next comma is
// not part of the item.
QList<Item> SplitItems(QStringView line) {
    QList<Item> items;
    qsizetype at = 0;
    const qsizetype n = line.size();
    while (true) {
        qsizetype start = at;
        while (start < n && (line[start] == u' ' || line[start] == u'\t')) ++start;
        qsizetype comma;
        if (start < n && line[start] == u'"') {
            const qsizetype close = line.indexOf(u'"', start + 1);
            const qsizetype end = close < 0 ? n : close;
            items.append({line.sliced(start + 1, end - start - 1).toString(), true});
            // The search for the comma starts after the closing quote. In `5302,"wet, cold" x,4`
            // the items are 5302, the text "wet, cold" and 4; the x is dropped.
            comma = close < 0 ? -1 : line.indexOf(u',', close + 1);
        } else {
            comma = line.indexOf(u',', at);
            const qsizetype end = comma < 0 ? n : comma;
            items.append({line.sliced(at, end - at).trimmed().toString(), false});
        }
        if (comma < 0) break;
        at = comma + 1;
    }
    return items;
}

// Nil is the explicit mark "N0", Blank an empty or absent item, and Bad a text that is there but
// is no number. Callers keep them apart because a missing value is often acceptable where an
// unreadable one is reported.
enum class NumberState { Value, Nil, Blank, Bad };
struct Number {
    NumberState state = NumberState::Blank;
    double value = 0;
    bool ok() const { return state == NumberState::Value; }
    std::optional<double> optional() const {
        return ok() ? std::optional<double>(value) : std::nullopt;
    }
};

// A number as the field program writes it: a decimal point, an optional sign and exponent.
Number ReadNumber(const QList<Item>& items, qsizetype index) {
    // A line that ends early reads the same as one with an empty item. Callers that must tell the
    // two apart, as readDrop does, compare the index with the item count themselves.
    if (index >= items.size()) return {NumberState::Blank};
    const Item& item = items[index];
    if (item.quoted) return {NumberState::Bad};
    if (item.text.isEmpty()) return {NumberState::Blank};
    if (item.text == u"N0") return {NumberState::Nil};
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!pattern.match(item.text).hasMatch()) return {NumberState::Bad};
    bool ok = false;
    const double v = item.text.toDouble(&ok);
    // An exponent too large for a double, as in "1e999", passes the pattern and is turned into Bad
    // here.
    if (!ok || !std::isfinite(v)) return {NumberState::Bad};
    return {NumberState::Value, v};
}

// Ids, codes and counts: digits with an optional sign, nine at most.
std::optional<int> ReadInteger(const QList<Item>& items, qsizetype index) {
    if (index < 0 || index >= items.size() || items[index].quoted) return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString& t = items[index].text;
    if (!pattern.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

QString ItemText(const QList<Item>& items, qsizetype index) {
    return index < items.size() ? items[index].text : QString();
}

// Why a value a line needs is not there; None when it is.
F25Problem ValueProblem(const Number& n, const QList<Item>& items, qsizetype index,
                        const QString& what, int line) {
    switch (n.state) {
        case NumberState::Value:
            return {};
        case NumberState::Nil:
            return Problem(F25Fault::MissingValue, line, Format(TxtNoValue, {what, Text(TxtNil)}));
        case NumberState::Blank:
            return Problem(F25Fault::MissingValue, line,
                           Format(TxtNoValue, {what, Text(TxtBlank)}));
        case NumberState::Bad:
            break;
    }
    return Problem(F25Fault::BadNumber, line,
                   Format(TxtUnreadable, {what, ItemText(items, index)}));
}

// Item 0 is the id and item 1 the plate radius, so the offset of sensor n sits in item 1 + n:
// sensor 1 in item 2, sensor 18 in item 19. A drop line has the pressure in item 1 and uses the
// same columns for its deflections.
constexpr int kPlateItem = 1;
constexpr int kMaxSensors = 18;
constexpr int kMaxDropStep = 999;
constexpr int kFirstHistoryLine = 1001;

// The equality compares the radius and the sensors exactly; readData uses it to accept a 5020 line
// among the data only when it repeats the header's layout.
struct Layout {
    double plateRadiusMm = 0;
    QList<F25Sensor> sensors;
    bool operator==(const Layout&) const = default;
};

// Line 5020: the plate radius, then X1 … X18 (a missing item is a sensor not present).
bool ReadLayout(const QList<Item>& items, int line, Layout& out, F25Problem& refusal) {
    const Number radius = ReadNumber(items, kPlateItem);
    if (!radius.ok() || radius.value <= 0) {
        refusal = Problem(F25Fault::PlateRadius, line,
                          Format(TxtPlateRadius, {ItemText(items, kPlateItem)}));
        return false;
    }
    out.plateRadiusMm = radius.value;
    for (int number = 1; number <= kMaxSensors; ++number) {
        const Number x = ReadNumber(items, kPlateItem + number);
        if (x.state == NumberState::Nil || x.state == NumberState::Blank) continue;
        if (!x.ok()) {
            refusal =
                Problem(F25Fault::SensorOffset, line,
                        Format(TxtSensorOffset, {number, ItemText(items, kPlateItem + number)}));
            return false;
        }
        out.sensors.append({number, x.value});
    }
    return true;
}

// Good for one read: the survey is built in m_survey and moved out at the end. Line numbers in
// problems count from 1, while m_lines is indexed from 0.
class Reader {
  public:
    Reader(QStringList lines, int cutLine) : m_lines(std::move(lines)), m_cutLine(cutLine) {}

    bool read(F25Survey& out, F25Problem& refusal) {
        // The order matters. The header supplies the layout and the index where the data start,
        // and finish() must come last because it judges the last station after all its drops are
        // in. Only the header can make the read fail.
        if (!readHeader(refusal)) return false;
        readData();
        finish();
        out = std::move(m_survey);
        return true;
    }

  private:
    int lineCount() const { return static_cast<int>(m_lines.size()); }

    bool readHeader(F25Problem& refusal) {
        if (m_lines.isEmpty() || !m_lines[0].startsWith(u"5001,")) {
            refusal = Problem(F25Fault::NotF25, 1, Text(TxtNotF25));
            return false;
        }
        const QList<Item> first = SplitItems(m_lines[0]);
        m_survey.editionText = ItemText(first, 1);
        const Number edition = ReadNumber(first, 1);
        // The edition is read as a decimal number, so "25" and "25.2" are both accepted, while
        // "26" is refused.
        if (!edition.ok() || edition.value < 25 || edition.value >= 26) {
            refusal = Problem(F25Fault::Edition, 1, Format(TxtEdition, {m_survey.editionText}));
            return false;
        }
        if (ReadInteger(first, 2) != 1) {
            refusal =
                Problem(F25Fault::HeaderLayout, 1, Format(TxtHeaderCount, {ItemText(first, 2)}));
            return false;
        }
        const std::optional<int> length = ReadInteger(first, 3);
        if (!length || *length < 1) {
            refusal =
                Problem(F25Fault::HeaderLayout, 1, Format(TxtNoHeaderLength, {ItemText(first, 3)}));
            return false;
        }
        if (ReadInteger(first, 5) != 1) {
            refusal =
                Problem(F25Fault::HeaderLayout, 1, Format(TxtLinesPerDrop, {ItemText(first, 5)}));
            return false;
        }
        // Lines without an end were already left out of m_lines, so a header whose last line is
        // unfinished is refused here too.
        if (*length > lineCount()) {
            refusal = Problem(F25Fault::HeaderCut, lineCount(),
                              Format(TxtHeaderCut, {lineCount(), *length}));
            return false;
        }
        m_headerLength = *length;
        bool haveLayout = false;
        for (int i = 1; i < m_headerLength; ++i) {
            const QList<Item> items = SplitItems(m_lines[i]);
            const std::optional<int> id = ReadInteger(items, 0);
            // The first 5020 line sets the layout and any later one in the header is passed over.
            // For 5031 and 5032 the last line read wins.
            if (id == 5020 && !haveLayout) {
                if (!ReadLayout(items, i + 1, m_layout, refusal)) return false;
                haveLayout = true;
            } else if (id == 5031) {
                m_survey.roadId = ItemText(items, 1);
            } else if (id == 5032) {
                m_survey.subsection = ItemText(items, 1);
            }
        }
        if (!haveLayout) {
            refusal = Problem(F25Fault::NoSensorLine, 1, Text(TxtNoSensorLine));
            return false;
        }
        m_survey.plateRadiusMm = m_layout.plateRadiusMm;
        m_survey.sensors = m_layout.sensors;
        return true;
    }

    // Points into the station list, so the pointer must not be kept across an append to it. It is
    // null until the first 5301 line.
    F25Station* station() {
        return m_survey.stations.isEmpty() ? nullptr : &m_survey.stations.last();
    }

    // Records a problem that belongs to no station or drop, and lets the reading go on.
    void note(F25Fault fault, int line, QString reason) {
        m_survey.problems.append(Problem(fault, line, std::move(reason)));
    }

    // Records why the survey ends early. Setting the cut also ends the loop of readData and makes
    // finish() return at once, so the first cause is the one kept.
    void stop(F25Fault fault, int line, QString reason) {
        m_survey.cut = Problem(fault, line, std::move(reason));
    }

    void readData() {
        // The index is changed inside the loop: skipHistory returns the last line of its block and
        // the increment then moves past it. Blank lines are skipped but still count in the line
        // numbers.
        for (int i = m_headerLength; i < lineCount() && !m_survey.cut; ++i) {
            const int line = i + 1;
            if (m_lines[i].trimmed().isEmpty()) continue;
            const QList<Item> items = SplitItems(m_lines[i]);
            const std::optional<int> id = ReadInteger(items, 0);
            if (!id) {
                note(F25Fault::UnknownLine, line, Format(TxtUnknownLine, {ItemText(items, 0)}));
            } else if (*id >= 1 && *id <= kMaxDropStep) {
                readDrop(items, *id, line);
            } else if (*id == 5280) {
                readGps(items, line);
            } else if (*id == 5301) {
                readStation(items, line);
            } else if (*id == 5302 || *id == 5303) {
                // Condition and temperature lines are taken only between their 5301 line and its
                // first drop. Once a drop is stored they become a problem of that station and
                // leave its values as they were.
                F25Station* s = station();
                if (!s)
                    note(F25Fault::OutOfPlace, line, Format(TxtLineBeforeStation, {*id}));
                else if (!s->drops.isEmpty())
                    s->problems.append(
                        Problem(F25Fault::OutOfPlace, line, Format(TxtLineAfterDrops, {*id})));
                else if (*id == 5302)
                    readCondition(items, *s);
                else
                    readTemperatures(items, line, *s);
            } else if (*id == 5185) {
                i = skipHistory(items, i);
            } else if (*id == 5020) {
                // Read into a fresh layout, so that the one the earlier drops were read with stays
                // in place. An unreadable 5020 line counts as a change, because the columns of the
                // drops after it would be in doubt.
                Layout layout;
                F25Problem ignored;
                if (!ReadLayout(items, line, layout, ignored) || !(layout == m_layout))
                    stop(F25Fault::SensorsChanged, line, Text(TxtSensorsChanged));
            } else if (*id < 5001 || *id > 9999) {
                note(F25Fault::UnknownLine, line, Format(TxtUnknownLine, {ItemText(items, 0)}));
            }
            // Any other id from 5001 to 9999 is an object the back-analysis does not use.
        }
    }

    void readDrop(const QList<Item>& items, int step, int line) {
        F25Station* s = station();
        if (!s) {
            note(F25Fault::OutOfPlace, line, Text(TxtDropBeforeStation));
            return;
        }
        F25Drop drop;
        drop.line = line;
        drop.step = step;
        const Number pressure = ReadNumber(items, 1);
        // Left empty when the pressure is missing or unreadable. The drop is still stored, with
        // its first problem, and its deflections are still read.
        drop.pressureKPa = pressure.optional();
        drop.problem = ValueProblem(pressure, items, 1, Text(TxtPressure), line);
        // The line is as wide as the highest-numbered sensor present; a sensor's value sits in
        // its column of line 5020 whatever the sensors before it.
        const int readings = static_cast<int>(items.size()) - 2;
        // With sensors 1 and 3 present, D3 is in item 4 and three readings are needed. A line of
        // four items has only 2, and gives the message "2 read, 3 needed".
        const int needed = m_layout.sensors.isEmpty() ? 0 : m_layout.sensors.last().number;
        for (const F25Sensor& sensor : m_layout.sensors) {
            const qsizetype index = 1 + sensor.number;
            const Number d = ReadNumber(items, index);
            // One entry is added per sensor of the layout, empty or not, so that deflectionsUm
            // keeps the same order and length as the survey's sensors.
            drop.deflectionsUm.append(d.optional());
            // Only the first problem of a drop is kept, the pressure coming before the sensors. A
            // later fault shows only as an empty deflection.
            if (drop.problem) continue;
            if (index >= items.size())
                drop.problem =
                    Problem(F25Fault::ShortDrop, line, Format(TxtShortDrop, {readings, needed}));
            else
                drop.problem =
                    ValueProblem(d, items, index, Format(TxtDeflection, {sensor.number}), line);
        }
        s->drops.append(std::move(drop));
    }

    // Absent or N0 fields just stay empty; only unreadable ones are noted. The problem goes to the
    // survey because the station these data belong to has not been opened yet.
    void readGps(const QList<Item>& items, int line) {
        F25Gps gps;
        gps.line = line;
        std::optional<double>* fields[] = {&gps.failure, &gps.utcSeconds, &gps.latitude,
                                           &gps.longitude, &gps.heightM};
        for (int k = 0; k < 5; ++k) {
            const Number n = ReadNumber(items, 1 + k);
            *fields[k] = n.optional();
            if (n.state == NumberState::Bad)
                note(F25Fault::BadNumber, line,
                     Format(TxtUnreadable, {Text(TxtGps), ItemText(items, 1 + k)}));
        }
        // Held until the next 5301 line takes it. A second GPS line before that replaces the first
        // one whole.
        m_gps = gps;
    }

    void readStation(const QList<Item>& items, int line) {
        F25Station s;
        s.line = line;
        // Taking the data also clears them, so a station without a GPS line of its own does not
        // inherit those of the station before.
        s.gps = std::exchange(m_gps, std::nullopt);
        s.kind = ReadInteger(items, 3).value_or(0);
        const std::optional<int> unit = ReadInteger(items, 4);
        // An unreadable unit is stored as 0. The tests below also ask for `unit` itself, so that
        // this 0 is not mistaken for a code read from the file.
        s.unit = unit.value_or(0);
        s.chainageText = ItemText(items, 5);
        const Number chainage = ReadNumber(items, 5);
        s.chainage = chainage.optional();
        // The tests run from the value to the unit: past this one the chainage is known to hold a
        // number. It is then converted (2.5 in kilometres gives 2500 m), or the unit is reported
        // and chainageM is not set.
        if (const F25Problem p = ValueProblem(chainage, items, 5, Text(TxtChainage), line))
            s.problems.append(p);
        else if (const std::optional<double> factor = F25MetresPerUnit(s.unit); factor && unit)
            s.chainageM = *s.chainage * *factor;
        else if (unit && (s.unit == F25UnitKilometreExtended || s.unit == F25UnitMileExtended ||
                          s.unit == F25UnitMileFoot))
            s.problems.append(
                Problem(F25Fault::ChainageUnit, line,
                        Format(TxtUnitOpen,
                               {Texts().part(TxtUnitNames, s.unit == F25UnitKilometreExtended ? 0
                                                           : s.unit == F25UnitMileExtended    ? 1
                                                                                              : 2),
                                s.unit})));
        else
            s.problems.append(Problem(F25Fault::ChainageUnit, line,
                                      Format(TxtUnitUnknown, {ItemText(items, 4)})));
        // The lane flags may take one item or several: the lane is the first text in quotes
        // after the station, and the date and time are the five items after it.
        qsizetype lane = 6;
        while (lane < items.size() && !items[lane].quoted) ++lane;
        // Without a quoted item neither the lane nor the date is set, and no problem is recorded.
        if (lane < items.size()) {
            s.lane = items[lane].text;
            int v[5];
            bool whole = true;
            for (int k = 0; k < 5; ++k) {
                const std::optional<int> n = ReadInteger(items, lane + 1 + k);
                // All five items must be readable, since a missing one is stored as 0 and could
                // pass as midnight or a full hour.
                whole = whole && n.has_value();
                v[k] = n.value_or(0);
            }
            // A two-digit year would need a guess at its century.
            const QDate date(v[0], v[1], v[2]);
            const QTime time(v[3], v[4]);
            // UTC stands for the clock time as written: the local zone of the machine, with the
            // hours its daylight saving skips, cannot alter it.
            if (whole && v[0] >= 1900 && date.isValid() && time.isValid())
                s.dateTime = QDateTime(date, time, QTimeZone::utc());
        }
        // The station is stored even with problems in it, so that the lines that follow attach to
        // it and not to the station before.
        m_survey.stations.append(std::move(s));
    }

    static void readCondition(const QList<Item>& items, F25Station& s) {
        // The comment is the first quoted item after the id, wherever it stands. A line without
        // one leaves an earlier comment in place.
        for (qsizetype k = 1; k < items.size(); ++k)
            if (items[k].quoted) {
                s.comment = items[k].text;
                return;
            }
    }

    void readTemperatures(const QList<Item>& items, int line, F25Station& s) {
        const std::optional<int> unit = ReadInteger(items, 1);
        // An unreadable unit differs from both 0 and 1, so it is refused here as well, and no
        // temperature is then read from the line.
        if (unit != 0 && unit != 1) {
            s.problems.append(Problem(F25Fault::TemperatureUnit, line,
                                      Format(TxtTemperatureUnit, {ItemText(items, 1)})));
            return;
        }
        s.fahrenheit = unit == 1;
        // The three fields are held in °C whatever the file's unit: 77 °F becomes (77 - 32) * 5 /
        // 9 = 25 °C. Each is cleared before it is set, so a second 5303 line of a station replaces
        // all three values.
        std::optional<double>* values[] = {&s.asphaltC, &s.surfaceC, &s.airC};
        for (int k = 0; k < 3; ++k) {
            const Number n = ReadNumber(items, 2 + k);
            *values[k] = std::nullopt;
            if (n.ok())
                *values[k] = s.fahrenheit ? (n.value - 32.0) * 5.0 / 9.0 : n.value;
            else if (n.state == NumberState::Bad)
                s.problems.append(Problem(F25Fault::BadNumber, line,
                                          Format(TxtUnreadable, {Texts().part(TxtTemperatures, k),
                                                                 ItemText(items, 2 + k)})));
        }
    }

    // A 5185 line: the station id (as many items as line 5301 gives it), then the sequence step,
    // the line count, the time step and the file position, read from the end. Position −1: the
    // history follows here, so many lines, whatever they hold; any other position: it is in
    // another file. Returns the index of the block's last line.
    int skipHistory(const QList<Item>& items, int at) {
        const int line = at + 1;
        const qsizetype n = items.size();
        // Counted from the end because the station id in front varies in length. With n items the
        // line count is item n - 3 and the position item n - 1.
        const std::optional<int> count = n >= 5 ? ReadInteger(items, n - 3) : std::nullopt;
        const std::optional<int> position = n >= 5 ? ReadInteger(items, n - 1) : std::nullopt;
        if (!count || *count < 0 || !position) {
            note(F25Fault::HistoryCount, line, Text(TxtHistoryCount));
            int next = at + 1;
            // Without a usable count the block is followed by its numbering: 1001 right after this
            // line, then 1002, and so on until the first line that breaks the run. If none
            // follows, the result is `at` itself.
            while (next < lineCount() &&
                   ReadInteger(SplitItems(m_lines[next]), 0) == kFirstHistoryLine + (next - at - 1))
                ++next;
            return next - 1;
        }
        if (*position != -1) return at;
        // For a 5185 line at index 99 of 110 lines, 10 lines are available. A count of 60 then
        // marks the last station as cut and ends the survey with "10 of 60".
        const int available = lineCount() - at - 1;
        if (*count > available) {
            if (F25Station* s = station()) s->cut = true;
            stop(F25Fault::CutHistory, lineCount(),
                 Format(TxtCutHistory, {line, available, *count}));
            return lineCount() - 1;
        }
        for (int k = 0; k < *count; ++k) {
            const QList<Item> h = SplitItems(m_lines[at + 1 + k]);
            // The count decides what belongs to the block. A line with another number is noted but
            // still skipped, so its content is not taken for a station or a drop.
            if (ReadInteger(h, 0) != kFirstHistoryLine + k)
                note(F25Fault::HistoryNumber, at + 2 + k,
                     Format(TxtHistoryNumber, {ItemText(h, 0), line, kFirstHistoryLine + k}));
        }
        return at + *count;
    }

    void finish() {
        F25Station* last = station();
        // A cause found while reading the data comes before the two checks below.
        if (m_survey.cut) return;
        if (m_cutLine > 0) {
            stop(F25Fault::CutLine, m_cutLine, Text(TxtCutLine));
            // The unfinished line may have been a drop of this station, so the station is marked
            // as incomplete even if it already holds drops.
            if (last) last->cut = true;
        } else if (last && last->drops.isEmpty()) {
            stop(F25Fault::CutStation, lineCount(), Format(TxtCutStation, {last->line}));
            last->cut = true;
        }
    }

    QStringList m_lines;
    int m_cutLine = 0;
    int m_headerLength = 0;
    Layout m_layout;
    std::optional<F25Gps> m_gps;
    F25Survey m_survey;
};

// Lines ended by LF or CR LF. A last line without its end is cut: it is left out and its number
// returned in `cutLine`. A DOS end-of-file mark ends the text.
QStringList SplitLines(QString text, int& cutLine) {
    cutLine = 0;
    // Done before the split, so that a mark after the last line end leaves an empty tail and no
    // cut line.
    if (const qsizetype eof = text.indexOf(QChar(0x1A)); eof >= 0) text.truncate(eof);
    QStringList lines = text.split(u'\n');
    const QString tail = lines.takeLast();
    if (!tail.trimmed().isEmpty()) cutLine = static_cast<int>(lines.size()) + 1;
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

}  // namespace

// Units without a plain factor give nothing, which readStation turns into a problem instead of a
// chainage in metres.
std::optional<double> F25MetresPerUnit(int unit) {
    switch (unit) {
        case F25UnitMetre:
            return 1.0;
        case F25UnitKilometre:
            return 1000.0;
        case F25UnitFoot:
            return 0.3048;
        case F25UnitYard:
            return 0.9144;
        case F25UnitMile:
            return 1609.344;
        default:
            return std::nullopt;
    }
}

bool LooksLikeF25(QIODevice& device) {
    // Peeking leaves the position of the device alone, so the same device can then be read from
    // its start. Eight bytes cover the three of a UTF-8 byte order mark and the five of "5001,".
    const QByteArray start = device.peek(8);
    return start.startsWith("5001,") || start.startsWith(
                                            "\xEF\xBB\xBF"
                                            "5001,");
}

bool ReadF25Survey(QIODevice& device, F25Survey& out, F25Problem* refusal) {
    int cutLine = 0;
    const QStringList lines = SplitLines(FromUtf8OrCp1252(device.readAll()), cutLine);
    F25Problem why;
    Reader reader(lines, cutLine);
    // The survey is read into a local one, so `out` stays untouched when the file is refused.
    // `refusal` may be null; when given, it is cleared on success.
    F25Survey read;
    if (!reader.read(read, why)) {
        if (refusal) *refusal = why;
        return false;
    }
    out = std::move(read);
    if (refusal) *refusal = {};
    return true;
}

bool ReadF25Survey(const QString& path, F25Survey& out, F25Problem* refusal) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (refusal)
            *refusal =
                Problem(F25Fault::CannotOpen, 0, Format(TxtCannotOpen, {file.errorString()}));
        return false;
    }
    return ReadF25Survey(file, out, refusal);
}

}  // namespace records
