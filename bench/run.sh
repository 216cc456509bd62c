#!/usr/bin/env bash
# The program's benchmarks against a bare Qt Widgets program, in one run, printed as one table.
# Usage: bench/run.sh BUILD_DIR [WINDOWS_BUILD_DIR]   (make bench; BENCH_STARTS=N sets the number
# of starts, 20). The Windows executable's size is given when WINDOWS_BUILD_DIR holds it.
set -euo pipefail
export LC_ALL=C  # numbers with a decimal point, whatever the locale
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
windows_exe=${2:-}/app/ege-physics.exe
starts=${BENCH_STARTS:-20}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "Start-up: $starts starts of each of the three programs, in turn, under Xvfb"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    "$here/startup.sh" "$build/bench/bench_bare_window" "$build/bench/bench_startup" "$starts" \
    >"$out/startup"
echo "Memory: all five tests taken one after another through the real window"
BENCH_PROGRAM=$build/app/ege-physics BENCH_PEAK_RSS_FILE=$out/memory \
    "$here/../tests/e2e/run_under_xvfb.sh" "$build/bench/bench_peak_rss" \
    "$build/tests/e2e/design_places" "$here/five_tests_run.sh" >/dev/null
echo "Class results: ege-results on a class of 1,000 reports, 10 runs"
mkdir "$out/class"
"$build/bench/bench_class_folder" "$out/class" 1000
for _ in $(seq 10); do
    start=$(date +%s%N)
    "$build/results/app/ege-results" "$out/class" >/dev/null
    microseconds=$((($(date +%s%N) - start) / 1000))
    printf 'class elapsed_ms=%d.%03d\n' $((microseconds / 1000)) $((microseconds % 1000))
done >"$out/class_runs"
echo "Windows: Google Benchmark on Qt's offscreen platform"
"$build/bench/bench_windows" --benchmark_out="$out/windows.json" --benchmark_out_format=json

# "NAME KEY VALUE" for the values of each benchmark in Google Benchmark's JSON output.
benchmark_values() {
    awk -F': ' '
        { key = $1; gsub(/[" ]/, "", key); value = $2; gsub(/[",]/, "", value) }
        key == "name" { name = value }
        key ~ /^(real_time|median_ms|p90_ms|max_ms|paints_per_answer)$/ { print name, key, value }
    ' "$1"
}

# The median of the field KEY over the starts of NAME (in FILE, the start-up runs by default);
# nothing when NAME has no such field.
median_of() {
    { grep "^$1 " "${3:-$out/startup}" | grep -o " $2=[0-9.]*" || true; } | cut -d= -f2 | sort -n |
        awk '{ v[NR] = $1 } END { if (NR) print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

value_of() {
    awk -v name="$1" -v key="$2" '$1 == name && $2 == key { print $3 }' "$out/values"
}

# Each start of the program with the time its test window took: from the welcome window painted
# to the details window begun.
awk '$1 == "program" {
    for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
    print "program", "form1_ms=" v["form4_ms"] - v["painted_ms"]
}' "$out/startup" >"$out/form1"
cat "$out/form1" >>"$out/startup"

# A file's size in bytes; empty when there is none.
size_of() {
    [ -f "$1" ] && stat -c %s "$1" || true
}

benchmark_values "$out/windows.json" >"$out/values"
bare_ms=$(median_of bare painted_ms)
button_ms=$(median_of button painted_ms)
program_ms=$(median_of program painted_ms)
form1_startup_ms=$(median_of program form1_ms)
bare_kb=$(median_of bare peak_rss_kb)
startup_kb=$(median_of program peak_rss_kb)
run_kb=$(sed -n 's/^peak_rss_kb=//p' "$out/memory")
strip -o "$out/stripped" "$build/app/ege-physics"
linux_bytes=$(size_of "$build/app/ege-physics")
stripped_bytes=$(size_of "$out/stripped")
windows_bytes=$(size_of "$windows_exe")

echo
echo "Machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
    "Debian $(cat /etc/debian_version), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
awk -v bare_ms="$bare_ms" -v button_ms="$button_ms" -v program_ms="$program_ms" \
    -v bare_kb="$bare_kb" -v startup_kb="$startup_kb" -v run_kb="$run_kb" -v starts="$starts" \
    -v form1_startup_ms="$form1_startup_ms" \
    -v form1_ms="$(value_of BM_CreateForm1 real_time)" \
    -v welcome_ms="$(value_of BM_WelcomeFirstPaint real_time)" \
    -v start_median="$(value_of BM_StartTest/manual_time median_ms)" \
    -v start_p90="$(value_of BM_StartTest/manual_time p90_ms)" \
    -v start_max="$(value_of BM_StartTest/manual_time max_ms)" \
    -v answer_median="$(value_of BM_Answer/manual_time median_ms)" \
    -v answer_p90="$(value_of BM_Answer/manual_time p90_ms)" \
    -v answer_max="$(value_of BM_Answer/manual_time max_ms)" \
    -v open_median="$(value_of BM_OpenReview/manual_time median_ms)" \
    -v open_p90="$(value_of BM_OpenReview/manual_time p90_ms)" \
    -v open_max="$(value_of BM_OpenReview/manual_time max_ms)" \
    -v step_median="$(value_of BM_ReviewStep/manual_time median_ms)" \
    -v step_p90="$(value_of BM_ReviewStep/manual_time p90_ms)" \
    -v step_max="$(value_of BM_ReviewStep/manual_time max_ms)" \
    -v build_us="$(value_of BM_BuildReport real_time)" \
    -v write_us="$(value_of BM_WriteReport real_time)" \
    -v class_ms="$(median_of class elapsed_ms "$out/class_runs")" \
    -v linux_bytes="$linux_bytes" -v stripped_bytes="$stripped_bytes" \
    -v windows_bytes="$windows_bytes" '
    function met(ok) { return ok ? "yes" : "**no**" }
    function size_row(what, bytes, target) {
        if (bytes == "") {
            printf "| %s | not built (make windows) | | | ≤ %d MB | |\n", what, target
        } else {
            printf "| %s | %.2f MB | | | ≤ %d MB | %s |\n", what, bytes / 1e6, target,
                met(bytes <= target * 1e6)
        }
    }
    BEGIN {
        mb = 1024
        print "| Measure | ege-physics | bare Qt program | ratio / difference | target | met |"
        print "|---|---|---|---|---|---|"
        printf "| Start-up to the welcome window painted (median of %d, Xvfb), against the bare program with the button «Далее » | %.1f ms | %.1f ms | %.2f× | ≤ 1.2× | %s |\n",
            starts, program_ms, button_ms, program_ms / button_ms, met(program_ms <= 1.2 * button_ms)
        printf "| Start-up to the welcome window painted, against the bare program'"'"'s empty window | %.1f ms | %.1f ms | %.2f× | ≤ 1.5× | %s |\n",
            program_ms, bare_ms, program_ms / bare_ms, met(program_ms <= 1.5 * bare_ms)
        printf "| Creating Form1 with all pictures ready, at start-up once the welcome window is painted (median of %d starts) | %.1f ms | | | ≤ 40 ms | %s |\n",
            starts, form1_startup_ms, met(form1_startup_ms <= 40)
        printf "| Peak resident memory, all five tests taken one after another (details window and review included) | %.1f MB | %.1f MB | +%.1f MB | ≤ bare + 33.5 MB | %s |\n",
            run_kb / mb, bare_kb / mb, (run_kb - bare_kb) / mb, met(run_kb - bare_kb <= 33.5 * mb)
        printf "| Peak resident memory at the welcome window painted | %.1f MB | %.1f MB | +%.1f MB | | |\n",
            startup_kb / mb, bare_kb / mb, (startup_kb - bare_kb) / mb
        printf "| Creating Form1 with all pictures ready, again and again in one process (mean, offscreen) | %.2f ms | | | | |\n", form1_ms
        printf "| Creating and first painting the welcome window, title JPEG decoded (mean, offscreen) | %.2f ms | | | | |\n", welcome_ms
        printf "| Starting test k (after another test) with its first question painted (median; p90; max) | %.2f ms; %.2f ms; %.2f ms | | | median ≤ 30 ms | %s |\n",
            start_median, start_p90, start_max, met(start_median <= 30)
        printf "| One answer, question k → k+1 with the repaint of the question area (median; p90; max) | %.2f ms; %.2f ms; %.2f ms | | | median ≤ 2 ms | %s |\n",
            answer_median, answer_p90, answer_max, met(answer_median <= 2)
        printf "| Opening «Разбор ошибок» with the repaint of its window (median; p90; max) | %.2f ms; %.2f ms; %.2f ms | | | median ≤ 2 ms | %s |\n",
            open_median, open_p90, open_max, met(open_median <= 2)
        printf "| One step of the review, question k → k+1 with the repaint of its window (median; p90; max) | %.2f ms; %.2f ms; %.2f ms | | | median ≤ 2 ms | %s |\n",
            step_median, step_p90, step_max, met(step_median <= 2)
        printf "| Building the report (mean) | %.1f µs | | | | |\n", build_us
        printf "| Building and writing the report to a file (mean) | %.1f µs | | | | |\n", write_us
        printf "| A class of 1,000 reports summarised by ege-results: read, table and page written (median of 10 runs) | %.0f ms | | | < 1 s | %s |\n",
            class_ms, met(class_ms < 1000)
        size_row("Size of ege-physics.exe", windows_bytes, 5)
        size_row("Size of the Linux executable, stripped (what make install installs)", stripped_bytes, 5)
        printf "| Size of the Linux executable with its debug information (what make run starts) | %.2f MB | | | | |\n", linux_bytes / 1e6
    }'

echo
echo "Where start-up goes: time since launch at each step (medians of $starts starts, ms)"
echo
echo "| Step | ege-physics | bare Qt program with the button | bare Qt program |"
echo "|---|---|---|---|"
# One row: the step's median for each program, or a dash for a program that has no such step.
step() {
    local row="| $1 |" name value
    for name in program button bare; do
        value=$(median_of "$name" "$2")
        if [ -n "$value" ]; then
            row+=$(printf ' %.1f |' "$value")
        else
            row+=" — |"
        fi
    done
    echo "$row"
}
step "main() entered: the executable loaded and linked" main_ms
step "Qt ready: the application object, style, translation, dialogs" qt_ms
step "welcome window painted: the title JPEG decoded and drawn (ege-physics creates Form1 and Form4 after it)" painted_ms
step "test window created with its pictures, details window begun (ege-physics only)" form4_ms
step "every window created" windows_ms
