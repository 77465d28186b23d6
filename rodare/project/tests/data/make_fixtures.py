#!/usr/bin/env python3
# Writes the ".pvt" fixtures of this folder byte by byte with Python's struct module, apart from
# the program's own writer, so the reader is checked against an independent encoding.
import struct

def i32(v): return struct.pack("<i", v)
def f64(v): return struct.pack("<d", v)

def text(s):
    units = s.encode("utf-16-le")
    n = len(units) // 2
    head = b"\xff\xfe\xff"
    if n <= 254:
        head += bytes([n])
    elif n <= 0xFFFD:
        head += b"\xff" + struct.pack("<H", n)
    else:
        head += b"\xff\xff\xff" + struct.pack("<I", n)
    return head + units

BLANK = (11561, " ")

def entries(items):
    items = list(items) + [BLANK] * (20 - len(items))
    return b"".join(i32(i) + text(s) for i, s in items)

def layer(family, system, h, model, E, nu, contact, ks, cod, props, b0, b1):
    out = i32(family) + i32(system) + f64(h) + i32(model) + f64(E) + f64(nu) + f64(contact)
    out += b"".join(f64(k) for k in ks) + i32(cod) + entries(props)
    for t, items in (b0, b1):
        out += i32(t) + entries(items)
    return out

def project(version, layer_count=2, designed=1, top=(5120, 10), axles=None):
    out = i32(version) + text("Rodovia BR-116, km 12 ao km 30") + text("Eng. João d'Ávila") + text("")
    out += i32(257) + i32(layer_count) + i32(designed)
    out += layer(top[0], top[1], 7.5, 9984, 4200.0, 0.30, 0.0, (0, 0, 0, 0), 11,
                 [(11302, "CA teste"), (11264, "Capa"), (11265, "2,35")],
                 (12000, [(11295, "SIM"), (12001, "1,000E-13"), (12002, "-4,000")]),
                 (10255, [(11295, "NÃO")]))
    out += layer(5167, 10, 0.0, 9984, 100.0, 0.45, 0.0, (200, 0.1, -0.4, 0), 131,
                 [(11302, "Subleito teste"), (11265, "1,7")],
                 (10255, [(11295, "NÃO")]),
                 (10243, [(11295, "SIM"), (11553, "0,250"), (11554, "-0,300"), (11555, "1,000"),
                          (11556, "0,050")]))
    out += i32(1755) + f64(1.0e6) + f64(50.0) + f64(3.0) + i32(15) + f64(1370.0) + f64(2.0)
    axles = axles or [(2978, 60.0, 8.2), (2980, 40.0, 17.0)]
    axles = axles + [(0, 0.0, 0.0)] * (100 - len(axles))
    out += b"".join(i32(t) + f64(fac) + f64(load) for t, fac, load in axles)
    return out

def write(name, data):
    with open(name, "wb") as f:
        f.write(data)

full = project(1021)
write("two_layers_v1021.pvt", full)
write("two_layers_v1002.pvt", project(1002))
write("two_layers_v1100.pvt", project(1100))
write("unknown_version_1099.pvt", project(1099))
# Ends in the middle of the axle mix: the last record lacks its load.
write("truncated_in_axle_mix.pvt", full[:-8 - 24 * 50])
# The first layer's name claims 2^31 − 16 UTF-16 units in a file of a few kilobytes.
name_at = full.index("CA teste".encode("utf-16-le"))
write("malformed_text_length.pvt",
      full[:name_at - 1] + b"\xff\xff\xff" + struct.pack("<I", 0x7FFFFFF0) + full[name_at:])
# Thirteen layer records announced: more than the twelve slots of a project.
write("thirteen_layers.pvt", project(1100, 13))
# Files no program writes, each refused naming its field, before anything reaches the library:
# the designed row is the subgrade;
write("designed_subgrade.pvt", project(1100, designed=2))
# the top layer is a user material (system 100, so the library would take it in) of a family no
# program knows;
write("unknown_family_user_material.pvt", project(1100, top=(12345, 100)))
# the second axle's load is not a number.
write("axle_load_nan.pvt",
      project(1100, axles=[(2978, 60.0, 8.2), (2980, 40.0, float("nan"))]))
