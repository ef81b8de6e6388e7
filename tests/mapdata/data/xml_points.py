#!/usr/bin/env python3
# The points of a CSV (name,lat,lon,alt,desc; UTF-8) as GPX 1.1 waypoints or
# Geocaching LOC waypoints, written by Python's xml.etree.ElementTree in the
# encoding given (characters it lacks become character references):
#     python3 xml_points.py names.csv gpx windows-1250 > names1250.gpx
import csv
import sys
import xml.etree.ElementTree as ET

source, kind, encoding = sys.argv[1:4]
with open(source, encoding="utf-8", newline="") as f:
    rows = list(csv.DictReader(f))
if kind == "gpx":
    root = ET.Element("gpx", version="1.1", creator="xml.etree", xmlns="http://www.topografix.com/GPX/1/1")
    for r in rows:
        w = ET.SubElement(root, "wpt", lat=r["lat"], lon=r["lon"])
        ET.SubElement(w, "ele").text = r["alt"]
        ET.SubElement(w, "name").text = r["name"]
        ET.SubElement(w, "desc").text = r["desc"]
else:
    root = ET.Element("loc", version="1.0", src="xml.etree")
    for r in rows:
        w = ET.SubElement(root, "waypoint")
        ET.SubElement(w, "name", id=r["name"]).text = r["desc"]
        ET.SubElement(w, "coord", lat=r["lat"], lon=r["lon"])
ET.indent(root)
ET.ElementTree(root).write(sys.stdout.buffer, encoding=encoding, xml_declaration=True)
