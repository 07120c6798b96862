#!/bin/sh
# Runs a corpus program through CLIPS as `ENGINE FILE` does: silently, without the banner.
exec clips -f2 "$1"
