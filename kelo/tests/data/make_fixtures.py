#!/usr/bin/env python3
"""Writes the .pKL fixtures of the Kelo tests, byte by byte, independently of the program."""
import struct

def i32(v): return struct.pack('<i', v)
def f64(v): return struct.pack('<d', v)

def s16(text):
    """ArchiveString in its UTF-16 form (short texts only)."""
    data = text.encode('utf-16-le')
    return b'\xff\xfe\xff' + bytes([len(text)]) + data

def s8(text):
    """ArchiveString in its single-byte form, Windows-1252."""
    data = text.encode('cp1252')
    return bytes([len(data)]) + data

def load(list_index, type_, count, p, a, area, axle, tx, ty, centres):
    b = i32(list_index) + i32(type_) + i32(count) + f64(p) + f64(a) + f64(area) + f64(axle)
    b += f64(tx) + f64(ty)
    return b, b''.join(f64(x) + f64(y) for x, y in centres)

# Version 2014: nine texts per layer (no density), single-byte texts, dual wheel, no results.
rows2014 = [["5,0", "LINEAR", "3500", "0,0", "0,0", "0,0", "0,0", "0,30", "1"],
            ["25,0", "NÃO LINEAR", "(--)", "400", "0,4", "-0,2", "0,1", "0,35", "1"],
            ["0,0", "LINEAR", "100", "0,0", "0,0", "0,0", "0,0", "0,45", "0"]]
head, cent = load(3, 2996, 2, 0.8, 9.97356, 312.5, 10.0, 32.4, 0.0, [(16.2, 0.0), (-16.2, 0.0)])
with open('version2014_no_density.pKL', 'wb') as f:
    f.write(i32(2014) + i32(3) + b''.join(s8(t) for r in rows2014 for t in r))
    f.write(head + cent + i32(0))

# Version 2400 naming the standard axle (3001), as the design program writes it, two points.
rows2400 = [["10,00", "2,400", "LINEAR", "4000", "0,0", "0,0", "0,0", "0,0", "0,30", "1"],
            ["0,00", "1,800", "LINEAR", "100", "0,0", "0,0", "0,0", "0,0", "0,45", "1"]]
head, cent = load(0, 3001, 2, 0.56, 10.8, 366.4, 8.2, 32.4, 0.0, [(16.2, 0.0), (-16.2, 0.0)])
points = [["0,000", "0,000", "10,000"] + [" "] * 23, ["3,650", "0,000", "10,000"] + [" "] * 23]
body = i32(2400) + i32(2) + b''.join(s16(t) for r in rows2400 for t in r) + head + cent
body += i32(1) + s16(" ") + i32(2) + b''.join(s16(t) for r in points for t in r)
with open('type3001_standard_axle.pKL', 'wb') as f:
    f.write(body)

# The same file cut short inside the second point row.
with open('truncated_in_points.pKL', 'wb') as f:
    f.write(body[:len(body) - 40])

# A version no program wrote.
with open('unknown_version_2500.pKL', 'wb') as f:
    f.write(i32(2500) + body[4:])

# A text length running past the end of the file.
with open('bad_text_length.pKL', 'wb') as f:
    f.write(i32(2420) + i32(1) + b'\xff\xfe\xff\xff\x00\x40' + b'\x00' * 16)

# Version 2420, the structure of the 2400 file above, half axle; the points given, no results yet.
def version2420(points, rows=rows2400, tx=32.4):
    head, cent = load(0, 3001, 2, 0.56, 10.8, 366.4, 8.2, tx, 0.0, [(tx / 2, 0.0), (-tx / 2, 0.0)])
    b = i32(2420) + i32(len(rows)) + b''.join(s16(t) for r in rows for t in r)
    b += head + f64(181.0) + i32(0) + cent
    b += i32(1) + s16(" ") + i32(len(points))
    b += b''.join(s16(t) for p in points for t in p + [" "] * 23)
    return b

under_wheel = ["16,2", "0", "10"]
# What cannot be a point or a thickness: each refused, naming it, before anything is computed.
for name, body in [
        ('point_x_inf.pKL', version2420([["inf", "0", "10"], under_wheel])),
        ('point_y_nan.pKL', version2420([under_wheel, ["0", "nan", "10"]])),
        ('point_z_negative.pKL', version2420([["0", "0", "-5"], under_wheel])),
        ('subgrade_thickness_negative.pKL',
         version2420([under_wheel], [rows2400[0], ["-1e308"] + rows2400[1][1:]]))]:
    with open(name, 'wb') as f:
        f.write(body)

# A point so deep that the engine's system is singular, and one that computes: the layers of a
# new Kelo project.
rows_new = [["7,5", "2,4", "LINEAR", "4500", "0,0", "0,0", "0,0", "0,0", "0,30", "0,0"],
            ["18,0", "1,8", "LINEAR", "800", "0,0", "0,0", "0,0", "0,0", "0,35", "0,0"],
            ["20,0", "1,6", "LINEAR", "300", "0,0", "0,0", "0,0", "0,0", "0,35", "0,0"],
            ["0,0", "1,6", "LINEAR", "80", "0,0", "0,0", "0,0", "0,0", "0,40", "0,0"]]
with open('point_engine_failure.pKL', 'wb') as f:
    f.write(version2420([["0", "0", "1e20"], under_wheel], rows_new))

# A wheel spacing that is not a number: no program writes one.
with open('load_tx_nan.pKL', 'wb') as f:
    f.write(version2420([under_wheel], tx=float('nan')))
