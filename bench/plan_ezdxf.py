#!/usr/bin/python3
"""Builds and writes with ezdxf the entities of a permission-plan file that zwp wrote, and
prints the time per sheet in milliseconds: the yardstick of bench/plan_vs_ezdxf.sh.

    plan_ezdxf.py PLAN.dxf [REPEATS [ZWP_BENCH.json]]

Reading the file is not timed; each repeat starts a new R12 drawing, adds every LINE,
POLYLINE (with its vertices, widths and closed flag), TEXT (with its alignment) and SOLID
on its layer, and saves it. Given the JSON output of zwp's plan_bench, it also prints how
many times faster than ezdxf each of zwp's plan benchmarks is, by the medians of CPU time
(on a loaded machine waiting for a core would count in the wall times).
"""
import json
import os
import sys
import tempfile
import time

import ezdxf


def entities_of(path):
    doc = ezdxf.readfile(path)
    out = []
    for e in doc.modelspace():
        kind = e.dxftype()
        layer = e.dxf.layer
        if kind == "LINE":
            out.append(("LINE", layer, (tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2])))
        elif kind == "POLYLINE":
            points = [tuple(v.dxf.location)[:2] for v in e.vertices]
            width = e.dxf.get("default_start_width", 0.0)
            out.append(("POLYLINE", layer, (points, e.is_closed, width)))
        elif kind == "TEXT":
            align = tuple(e.dxf.align_point)[:2] if e.dxf.hasattr("align_point") else None
            out.append(("TEXT", layer, (e.dxf.text, tuple(e.dxf.insert)[:2], align, e.dxf.height,
                                        e.dxf.rotation, e.dxf.halign, e.dxf.valign)))
        elif kind == "SOLID":
            out.append(("SOLID", layer, [tuple(getattr(e.dxf, v))[:2] for v in ("vtx0", "vtx1", "vtx2", "vtx3")]))
        else:
            raise SystemExit("unexpected entity " + kind)
    return out


def build_and_write(entities, target):
    doc = ezdxf.new("R12")
    for name in ("KOTTA", "PONTVONAL", "SZAGGATOTT"):
        doc.layers.add(name)
    msp = doc.modelspace()
    for kind, layer, data in entities:
        attribs = {"layer": layer}
        if kind == "LINE":
            msp.add_line(data[0], data[1], dxfattribs=attribs)
        elif kind == "POLYLINE":
            points, closed, width = data
            attribs["default_start_width"] = width
            attribs["default_end_width"] = width
            msp.add_polyline2d(points, close=closed, dxfattribs=attribs)
        elif kind == "TEXT":
            text, insert, align, height, rotation, halign, valign = data
            attribs.update(insert=insert, height=height, rotation=rotation, halign=halign, valign=valign)
            if align is not None:
                attribs["align_point"] = align
            msp.add_text(text, dxfattribs=attribs)
        else:
            msp.add_solid(data, dxfattribs=attribs)
    doc.saveas(target)


def main():
    path = sys.argv[1]
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    entities = entities_of(path)
    with tempfile.TemporaryDirectory() as scratch:
        target = os.path.join(scratch, "ezdxf.dxf")
        build_and_write(entities, target)  # warm-up
        walls, cpus = [], []
        for _ in range(repeats):
            start, start_cpu = time.perf_counter(), time.process_time()
            build_and_write(entities, target)
            walls.append(time.perf_counter() - start)
            cpus.append(time.process_time() - start_cpu)
    walls.sort()
    cpus.sort()
    cpu = 1000 * cpus[len(cpus) // 2]
    print("ezdxf: %d entities, median %.2f ms (CPU %.2f ms), best %.2f ms (%d runs)"
          % (len(entities), 1000 * walls[len(walls) // 2], cpu, 1000 * walls[0], repeats))
    if len(sys.argv) > 3:
        with open(sys.argv[3]) as f:
            runs = json.load(f)["benchmarks"]
        for run in runs:
            if run.get("aggregate_name") == "median" and run["time_unit"] == "us":
                zwp_cpu = run["cpu_time"] / 1000
                print("%s: CPU %.3f ms, %.0f times faster than ezdxf"
                      % (run["run_name"], zwp_cpu, cpu / zwp_cpu))


if __name__ == "__main__":
    main()
