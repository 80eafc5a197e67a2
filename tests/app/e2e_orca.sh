#!/usr/bin/env bash
# What a screen reader says of the program, heard through Orca itself: Orca
# runs headless on a private session and accessibility bus under openbox,
# speaking through speech-dispatcher and espeak-ng into a null sound device,
# and its debug output shows each utterance. Keys go in one at a time; after
# each, the wait (with a deadline) for what Orca must say, in order, before
# the next. Tab goes through the main window to the link and through the
# text-size dialog; the file list is moved through with the arrow keys and an
# item's selection toggled with Ctrl+Space, the selected text removed with
# Delete and the warning heard when nothing is selected; each size list is
# changed with the Down key and heard by its value alone, and where-am-I
# names it with its label. Orca's "Speak child position" preference is on, as
# for a user who wants to hear "2 of 3". The About box and, at the end of a
# conversion, the message box that says so are heard as alerts, their text
# once, as the warning. With QM_ORCA_LANGUAGE=en the program runs in English
# (LANGUAGE=en) and every utterance is expected in English; otherwise in the
# C locale, in Chinese. Orca itself speaks English in both.
# Usage (under an X server, see tests/app/CMakeLists.txt): e2e_orca.sh PROGRAM
set -euo pipefail

PROGRAM=$(realpath "$1")
HERE=$(dirname "$(realpath "$0")")
SPEECH_MODULE=/usr/lib/speech-dispatcher-modules/sd_espeak-ng
for tool in speech-dispatcher openbox xdotool; do
    command -v "$tool" >/dev/null || {
        echo "SKIP: $tool missing (scripts/setup.sh installs it)"
        exit 77
    }
done
if ! /usr/bin/python3 -c 'import orca.orca' 2>/dev/null || [ ! -x "$SPEECH_MODULE" ]; then
    echo "SKIP: orca or speech-dispatcher-espeak-ng missing (scripts/setup.sh installs them)"
    exit 77
fi

# Every process of the run inherits this mark: what is still running at the
# end (a bus, the speech server's module) is found by it and ended, also
# after a failure.
end_marked_processes() {
    local signal pid pids
    for signal in TERM TERM TERM KILL; do
        pids=()
        for pid in /proc/[0-9]*; do
            pid=${pid#/proc/}
            [ "$pid" = "$$" ] && continue
            grep -qxz "QM_ORCA_RUN=$QM_ORCA_RUN" "/proc/$pid/environ" 2>/dev/null && pids+=("$pid")
        done
        ((${#pids[@]})) || return 0
        kill "-$signal" "${pids[@]}" 2>/dev/null || true
        sleep 0.5
    done
}
if [ -z "${QM_ORCA_RUN:-}" ]; then
    export QM_ORCA_RUN="$$.$RANDOM$RANDOM"
    # The run's work folder lies in one of this level's own, removed once
    # every process of the run has ended: the speech server's module may
    # still write its log when the run's own clean-up comes.
    QM_WORK_PARENT=$(mktemp -d "${TMPDIR:-/tmp}/qm-orca-XXXXXX")
    export QM_WORK_PARENT
    status=0
    dbus-run-session -- "$HERE/../common/with_a11y_bus.sh" "$0" "$PROGRAM" || status=$?
    end_marked_processes
    rm -rf "$QM_WORK_PARENT"
    exit "$status"
fi

source "$HERE/e2e_common.sh"
WAIT_SECONDS=60
SELECT_FIRST="请先在列表框中选中要删除的文件！"
ALL_CONVERTED="列表框中所有txt文件已经成功转换！"
# The About text's five lines, as one utterance (see utterances below).
ABOUT="Quorvel Marlune v1.10 by Quorvel Marlune 2005,8 Email: quorvel.marlune@example.org."
WORK=$(realpath "$WORK")
SPOKEN="$WORK/orca.debug"

# Each utterance on a line of its own. Orca's debug output goes on over
# further lines, indented, for an utterance of several lines (the About
# text): those are joined, each run of blanks and line breaks one space.
utterances() {
    awk -v quote="'" '
        index($0, "SPEECH OUTPUT: " quote) {
            said = substr($0, index($0, "SPEECH OUTPUT: " quote) + 16)
            open = 1
        }
        !index($0, "SPEECH OUTPUT: " quote) && open { said = said "\n" $0 }
        open && match(said, quote " *[{].*[}] *$") {
            said = substr(said, 1, RSTART - 1)
            gsub(/[ \n]*\n[ \n]*/, " ", said)
            gsub(/  +/, " ", said)
            print said
            open = 0
        }' "$SPOKEN" 2>/dev/null
}
# True once the utterances after the first FROM include EXPECTED..., in that
# order, each as a whole utterance.
said_after() {
    local from=$1 line i=0
    shift
    local expected=("$@")
    while IFS= read -r line; do
        [ "$line" = "${expected[i]}" ] && i=$((i + 1))
        [ "$i" -eq "${#expected[@]}" ] && return 0
    done < <(utterances | tail -n "+$((from + 1))")
    return 1
}
# After a failure, also an unforeseen one: what Orca said, and the ends of
# the logs of Orca, the speech server and the program.
report() {
    echo "What Orca said:" >&2
    utterances | sed 's/^/  /' >&2
    for log in orca.log speechd.out program.log; do
        [ -s "$WORK/$log" ] && { echo "$log:" && tail -5 "$WORK/$log"; } >&2
    done
    return 0
}
trap 'status=$?; ((status == 0)) || report; cleanup || true; exit "$status"' EXIT

# A home of Orca's own: settings, the speech server's socket and its
# configuration inside the work folder; sound goes to ALSA's null device.
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" XDG_CONFIG_HOME="$WORK/config" \
    XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" \
    "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
DisableAutoSpawn
CONF

# The speech server of this run only, ended with it (and on its own a minute
# after its last client has gone).
SOCKET="$XDG_RUNTIME_DIR/speechd.sock"
speech-dispatcher --run-single --timeout 60 --log-level 2 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    --socket-path "$SOCKET" --pid-file "$WORK/speechd.pid" --log-dir "$WORK" \
    >"$WORK/speechd.out" 2>&1 &
HELPERS="$!"
export SPEECHD_ADDRESS="unix_socket:$SOCKET"
wait_until test -S "$SOCKET" || fail "speech-dispatcher did not start: $(cat "$WORK/speechd.out")"

start_window_manager
/usr/bin/python3 "$HERE/orca_headless.py" "$SPOKEN" enablePositionSpeaking=True \
    enableBraille=False >"$WORK/orca.log" 2>&1 &
HELPERS="$HELPERS $!"

# What Orca says of the Chinese texts when the program runs in English, from
# the English catalogue (translations/quorvel-marlune_en.ts) and the
# engine's table (convert/enginetexts.cpp). Utterances not named here are the
# same in both languages.
declare -A ENGLISH=(
    ["选取txt文件 push button."]="Add texts... push button."
    ["txt文件列表."]="Text files."
    ["转换为htm文件 push button."]="Convert push button."
    ["删除选定 push button."]="Remove push button."
    ["使用第一行文字作为htm文件的标题栏 check box checked."]="Use the first line as the page title check box checked."
    ["不添加任何html标记 check box not checked."]="No HTML markup check box not checked."
    ["删除首字以前的空格、换行及制表符 check box not checked."]="Strip blanks before the first word check box not checked."
    ["尽可能保留原有的格式 check box not checked."]="Keep the layout check box not checked."
    ["请选择htm文件中文本颜色 push button."]="Text colour... push button."
    ["请选择htm文件中背景颜色 push button."]="Background colour... push button."
    ["帮助 push button."]="Help push button."
    ["退出 push button."]="Exit push button."
    ["关于 push button."]="About push button."
    ["对文本大小进行详细设置 push button."]="Text sizes... push button."
    ["访问作者主页 link."]="Home page link."
    ["对文本大小进行详细设置 dialog."]="Text sizes dialog."
    ["使用文本文件的第一行作为网页正文标题 check box checked."]="Use the first line as the heading check box checked."
    ["确定 push button."]="OK push button."
    ["请选择标题字号(1号最大)： combo box."]="Heading size (1 is largest): combo box."
    ["请选择正文字号(1号最小)： combo box."]="Body size (1 is smallest): combo box."
    ["转换时将覆盖原有的同名htm文件."]="Overwrites htm files of the same name."
    ["按住Ctrl即可多选."]="Hold Ctrl to select several."
    ["alert 提示."]="alert Information."
    ["列表框中所有txt文件已经成功转换！"]="Every txt file in the list has been converted!"
    ["alert 警告."]="alert Warning."
    ["请先在列表框中选中要删除的文件！"]="Select the files to remove in the list first!"
)
in_language() {
    local utterance
    for utterance in "$@"; do
        if [ "${QM_ORCA_LANGUAGE:-}" = en ] && [ -n "${ENGLISH[$utterance]+set}" ]; then
            printf '%s\n' "${ENGLISH[$utterance]}"
        else
            printf '%s\n' "$utterance"
        fi
    done
}

# A key, then the wait for what Orca must say after it, in the program's language.
press() {
    local key=$1 from
    shift
    local expected
    mapfile -t expected < <(in_language "$@")
    from=$(utterances | wc -l)
    xdotool key "$key" || fail "xdotool could not send $key"
    wait_until said_after "$from" "${expected[@]}" || fail "after $key, Orca did not say: ${expected[*]}"
}

# A key that opens a message box: its caption as an alert, its text, and its
# OK button; the text heard once (not again as a description, say).
press_message() {
    local key=$1 alert=$2 text=$3 what=$4 from said
    from=$(utterances | wc -l)
    press "$key" "$alert" "$text" "OK push button."
    said=$(in_language "$text")
    [ "$(utterances | tail -n "+$((from + 1))" | grep -cxF "$said")" -eq 1 ] ||
        fail "the $what box's text was not heard once"
}

wait_until said_after 0 "Screen reader on." || fail "Orca did not start"
export QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ "${QM_ORCA_LANGUAGE:-}" = en ]; then
    export LANGUAGE=en
else
    unset LANGUAGE
fi
cd "$WORK"
for name in t1 t2 t3; do printf '%s\n' "$name" >"$WORK/$name.txt"; done
start_program t1.txt t2.txt t3.txt
mapfile -t FIRST < <(in_language "Quorvel Marlune v1.10 frame." "选取txt文件 push button.")
wait_until said_after 0 "${FIRST[@]}" ||
    fail "the window and its first button were not spoken"

# The file list: its name and size, then each item with its place; Ctrl+Space
# takes the current item out of the selection and back.
press Tab "txt文件列表." "List with 3 items."
press Down "$WORK/t2.txt." "2 of 3."
press Down "$WORK/t3.txt." "3 of 3."
press ctrl+space "unselected"
press ctrl+space "selected"
# Delete takes the selected text out of the list; with nothing selected
# then, the warning, its text heard once.
press Delete "txt文件列表." "List with 2 items."
press_message Delete "alert 警告." "$SELECT_FIRST" warning
press Return "txt文件列表." "List with 2 items."
# The window's other controls in their tab order, the link last.
for control in "转换为htm文件 push button." "删除选定 push button." \
    "使用第一行文字作为htm文件的标题栏 check box checked." \
    "不添加任何html标记 check box not checked." \
    "删除首字以前的空格、换行及制表符 check box not checked." \
    "尽可能保留原有的格式 check box not checked." "请选择htm文件中文本颜色 push button." \
    "请选择htm文件中背景颜色 push button." "帮助 push button." "退出 push button." \
    "关于 push button." "对文本大小进行详细设置 push button." "访问作者主页 link."; do
    press Tab "$control"
done
# The About box, back from the link: its text heard once.
press shift+Tab "对文本大小进行详细设置 push button."
press shift+Tab "关于 push button."
press_message space "alert About." "$ABOUT" About
press Return "关于 push button."
# The text-size dialog, opened from its button: each size list with its
# value, and its new value after Down.
press Tab "对文本大小进行详细设置 push button."
press space "对文本大小进行详细设置 dialog." "使用文本文件的第一行作为网页正文标题 check box checked."
press Tab "确定 push button."
press Tab "请选择标题字号(1号最大)： combo box." "2."
from=$(utterances | wc -l)
press Down "3"
press Down "4"
if utterances | tail -n "+$((from + 1))" | grep -q '^List with'; then
    fail "a change of the size list spoke of its drop-down list"
fi
# Where am I (the keypad's Enter): the box with its label and value.
press KP_Enter "请选择标题字号(1号最大)： combo box." "4."
press Tab "请选择正文字号(1号最小)： combo box." "4."
press Down "5"
# OK closes the dialog; round from its button past the link, the first button
# and the list to the convert button: the run ends with its message box.
press shift+Tab "请选择标题字号(1号最大)： combo box."
press shift+Tab "确定 push button."
press space "对文本大小进行详细设置 push button."
press Tab "访问作者主页 link."
press Tab "选取txt文件 push button." "按住Ctrl即可多选."
press Tab "txt文件列表."
press Tab "转换为htm文件 push button." "转换时将覆盖原有的同名htm文件."
press_message space "alert 提示." "$ALL_CONVERTED" information

echo "What Orca said:"
utterances | sed 's/^/  /'
echo PASS
