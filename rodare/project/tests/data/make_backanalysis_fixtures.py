#!/usr/bin/env python3
# Writes the ".bac" fixtures of the back-analysis import byte by byte with Python's struct
# module, apart from any program's writer, so the reader is checked against an independent
# encoding.
#
# section_template_written_by_curvalis.bac is not made here: it is what
#   curvalis --import curvalis/Modelo_Arquivo_Bacias.csv --analyse --save OUT.bac
# writes, to check the reader against the program that writes these files.
import struct

def i32(v): return struct.pack("<i", v)

def text(s):
    units = s.encode("utf-16-le")
    n = len(units) // 2
    head = b"\xff\xfe\xff"
    if n <= 254:
        head += bytes([n])
    else:
        head += b"\xff" + struct.pack("<H", n)
    return head + units

def structure(layers):
    out = "%d;" % len(layers)
    for i, (kind, h, e, nu, interface) in enumerate(layers, 1):
        out += ";".join([str(i), kind, h, e, nu, interface]) + ";"
    return out

def basin(number, load, d0, layers, quality=2, rest="300;250;180;130", flip_after=None):
    source = "E-%03d;25,0;31,0;%s;12%d;0;Direita;Externa;%s;%s" % (
        number, load, number, d0, rest)
    text_of_structure = structure(layers)
    if flip_after is not None:
        # One byte of the UTF-16 text flipped: the ';' after this cell becomes ':'.
        at = text_of_structure.index(flip_after) + len(flip_after)
        assert text_of_structure[at] == ";"
        text_of_structure = text_of_structure[:at] + ":" + text_of_structure[at + 1:]
    parts = [str(number), "Estaca: 12%d + 0m" % number, "Direita", "Externa", source,
             "0,031;401;302;249;181;131", text_of_structure]
    return i32(quality) + text("".join(p + "|" for p in parts))

def bac(basins, version=1010):
    out = i32(version) + text("BR-101 Segmento 1") + text("15,0") + i32(5) + i32(3)
    out += i32(len(basins))
    for d in ["0", "20", "30", "45", "60", "", "", "", ""]:
        out += text(d)
    return out + b"".join(basins)

def three_layers(h1, e1, e2, e3):
    return [("Camadas Asfálticas", h1, e1, "0,30", "NÃO ADERIDO"),
            ("Camadas Granulares", "20,0", e2, "0,40", "NÃO ADERIDO"),
            ("Subleito", "0", e3, "0,45", "-")]

# Loads 4000, 8000 and 5000 kgf with first deflections 400, 1000 and 750 µm: normalised 400, 500
# and 600 µm. The third basin was never analysed (quality 0) and still counts.
section = [basin(1, "4000,00", "400", three_layers("9,0", "4000", "300", "140")),
           basin(2, "8000,00", "1000", three_layers("10,0", "5000", "400", "150")),
           basin(3, "5000,00", "750", three_layers("11,0", "6000", "500", "160"), quality=0)]

def write(name, data):
    with open(name, "wb") as f:
        f.write(data)

write("section_three_basins_loads_4000_8000_5000.bac", bac(section))
write("section_version_1011.bac", bac(section, version=1011))
full = bac(section)
# Cut in the middle of the third basin's record text.
write("section_truncated_in_third_record.bac", full[:len(full) - 40])

# The second basin's structure with the ';' after the first layer's interface turned into ':':
# every later cell moves one column, so "0,40" stands as the granular modulus and "0,45" as the
# subgrade's.
write("section_separator_flipped_in_second_basin.bac",
      bac([section[0],
           basin(2, "8000,00", "1000", three_layers("10,0", "5000", "400", "150"),
                 flip_after="0,30;NÃO ADERIDO"),
           section[2]]))
# The three basins of the section and a fourth whose sensor 2 reads -250 µm, fitted and saved as
# if it were a measurement (moduli far from the others'): it must not take part.
write("section_fourth_basin_negative_deflection.bac",
      bac(section + [basin(4, "4000,00", "400", three_layers("12,0", "9000", "50", "300"),
                           quality=1, rest="300;-250;180;130")]))
