#!/usr/bin/env python3
# Writes the fixtures of damaged and doubtful ".bac" projects and basin files byte by byte with
# Python's struct module, apart from the program's writer. Each starts from the basins of
# bac_fixed_markers_two_basins.bac and changes one thing.
import struct

def i32(v): return struct.pack("<i", v)

def text(s):
    units = s.encode("utf-16-le")
    n = len(units) // 2
    head = b"\xff\xfe\xff"
    head += bytes([n]) if n <= 254 else b"\xff" + struct.pack("<H", n)
    return head + units

STRUCTURE = ("3;< 1 >;Camadas Asfálticas;10,0;4870;0,30;NÃO ADERIDO;< 2 >;Camadas Granulares;"
             "20,0;391;0,40;NÃO ADERIDO;3;Subleito;0;152;0,45;-;")
BASIN1 = ["1", "Estaca: 120 + 0m", "Direita", "Externa",
          "E1;25;31;4105,3;120;0;Direita;Externa;412;318;262;191;139",
          "0,031;405;322;259;188;141", STRUCTURE]
BASIN2 = ["2", "Estaca: 120 + 20m", "Direita", "Externa",
          "E2;25;32;4098,7;120;20;Direita;Externa;455;347;283;204;147", "", ""]
DISTANCES = ["0", "20", "30", "45", "60", "", "", "", ""]

def bac(basins, distances=DISTANCES):
    out = i32(1010) + text("Trecho Único") + text("15,0") + i32(5) + i32(3) + i32(len(basins))
    for d in distances:
        out += text(d)
    for quality, parts in basins:
        out += i32(quality) + text("".join(p + "|" for p in parts))
    return out

def write(name, data):
    with open(name, "wb") as f:
        f.write(data)

# Basin 1's structure with the ';' after the first layer's interface turned into ':' (one byte of
# its UTF-16 text): every later cell moves one column, "0,40" stands as the granular modulus.
flipped = list(BASIN1)
at = STRUCTURE.index("0,30;NÃO ADERIDO") + len("0,30;NÃO ADERIDO")
flipped[6] = STRUCTURE[:at] + ":" + STRUCTURE[at + 1:]
write("bac_structure_separator_flipped.bac", bac([(2, flipped), (0, BASIN2)]))

# Sensor 3's offset written "Infinity" instead of "45".
write("bac_distance_infinity.bac",
      bac([(2, BASIN1), (0, BASIN2)], DISTANCES[:3] + ["Infinity"] + DISTANCES[4:]))

# Basin 2 reads -283 µm at sensor 2 and was fitted and saved as if it were a measurement.
negative = list(BASIN2)
negative[4] = "E2;25;32;4098,7;120;20;Direita;Externa;455;347;-283;204;147"
negative[5] = "0,412;440;330;250;190;140"
negative[6] = STRUCTURE.replace("4870", "6120").replace("391", "288").replace("152", "171")
write("bac_negative_deflection_analysed.bac", bac([(2, BASIN1), (1, negative)]))

# A basin file with one good basin and one of each reading that cannot be back-analysed.
write("import_unusable_deflections.csv",
      b"CURVALIS\r\nTrecho:;T1\r\nRaio:;15,0\r\nE;Ta;Tp;C;Est;M;F;T;d0;d20;d30;d45;d60\r\n"
      b"E1;25;30;4100,0;1;0;D;E;412;318;262;191;139\r\n"
      b"E2;25;30;4100,0;2;0;D;E;455;;283;204;147\r\n"
      b"E3;25;30;4100,0;3;0;D;E;0;340;280;200;150\r\n"
      b"E4;25;30;4100,0;4;0;D;E;430;330;-270;195;145\r\n"
      b"E5;25;30;4100,0;5;0;D;E;440;335;275;198;x\r\n"
      b"E6;25;30;4100,0;6;0;D;E;420;325\r\n")
