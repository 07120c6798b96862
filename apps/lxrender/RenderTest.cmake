# Runs lxrender on the sample document into every format, and on broken documents.
# Called with -DLXRENDER=<program> -DSOURCE=<this folder> -DWORK=<scratch folder>.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# hex_prefix: the first bytes the file must have, in lower-case hexadecimal.
function(expect_file_starts_with file hex_prefix)
  file(READ ${file} head LIMIT 64 HEX)
  string(FIND "${head}" "${hex_prefix}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${file} does not start with ${hex_prefix}: ${head}")
  endif()
endfunction()

function(render_sample format)
  execute_process(COMMAND ${LXRENDER} --width 640 --height 400 ${SOURCE}/examples/sales.json ${WORK}/sales.${format}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "lxrender to ${format} failed (${rc}): ${err}")
  endif()
endfunction()

render_sample(png)
render_sample(svg)
render_sample(pdf)

# Every example document renders, each kind of chart among them.
file(GLOB examples ${SOURCE}/examples/*.json)
foreach(example IN LISTS examples)
  get_filename_component(stem ${example} NAME_WE)
  execute_process(COMMAND ${LXRENDER} --width 640 --height 400 ${example} ${WORK}/example-${stem}.png
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "lxrender of ${example} failed (${rc}): ${err}")
  endif()
  expect_file_starts_with(${WORK}/example-${stem}.png "89504e470d0a1a0a")
endforeach()
expect_file_starts_with(${WORK}/sales.png "89504e470d0a1a0a")
expect_file_starts_with(${WORK}/sales.pdf "25504446") # %PDF
file(READ ${WORK}/sales.svg svg)
if(NOT svg MATCHES "<svg" OR NOT svg MATCHES "<(path|polyline)")
  message(FATAL_ERROR "sales.svg is not an SVG drawing with lines")
endif()

# --format wins over the extension.
execute_process(COMMAND ${LXRENDER} --format=svg ${SOURCE}/examples/sales.json ${WORK}/sales.out RESULT_VARIABLE rc)
file(READ ${WORK}/sales.out forced LIMIT 200)
if(NOT rc EQUAL 0 OR NOT forced MATCHES "<svg|<\\?xml")
  message(FATAL_ERROR "--format svg did not write SVG (${rc})")
endif()

# Every other example document renders too, without a word on stderr.
file(GLOB examples ${SOURCE}/examples/*.json)
foreach(example IN LISTS examples)
  get_filename_component(name ${example} NAME_WE)
  execute_process(COMMAND ${LXRENDER} ${example} ${WORK}/example-${name}.png RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "lxrender ${name}.json failed (${rc}): ${err}")
  endif()
  expect_file_starts_with(${WORK}/example-${name}.png "89504e470d0a1a0a")
endforeach()

# Each failure: the exit status and the one line that must be on stderr (a regular expression).
file(WRITE ${WORK}/notjson.json "{ \"Header\": ")
file(WRITE ${WORK}/null.json "null\n")
file(WRITE ${WORK}/noclass.json "{ \"Charts\": [ { \"Caption\": \"Sales\" } ] }")
file(WRITE ${WORK}/seven.json "{ \"Charts\": [ { \"Class\": \"TLxLineChart\", \"Values\": { \"Items\": [ { \"Numbers\": [1, 2, 3, 4, 5, 6, 7] } ] } } ] }")
file(WRITE ${WORK}/twice.json "{\n  \"Header\": { \"Text\": \"A\" },\n  \"Header\": { \"Text\": \"B\" }\n}")
set(failures
  "1|${SOURCE}/broken.json|${WORK}/broken.png|^lxrender: [^\n]*broken.json: Charts\\[0\\]\\.Thickness: [^\n]+\n$"
  "1|${SOURCE}/broken-value.json|${WORK}/broken-value.png|^lxrender: [^\n]*broken-value.json: Charts\\[0\\]\\.Values\\.Items\\[1\\]\\.Numbers\\[1\\]: [^\n]+\n$"
  "1|${WORK}/notjson.json|${WORK}/notjson.png|^lxrender: [^\n]*notjson.json: [^\n]+\n$"
  "1|${WORK}/missing.json|${WORK}/missing.png|^lxrender: [^\n]*missing.json: [^\n]+\n$"
  "1|${WORK}/null.json|${WORK}/null.png|^lxrender: [^\n]*null.json: the document is null. a JSON object was expected\n$"
  "1|${WORK}/noclass.json|${WORK}/noclass.png|^lxrender: [^\n]*noclass.json: Charts\\[0\\]\\.Class: a chart names its class[^\n]+\n$"
  "1|${WORK}/seven.json|${WORK}/seven.png|^lxrender: [^\n]*seven.json: Charts\\[0\\]\\.Values\\.Items\\[0\\]\\.Numbers: 2 numbers were expected, found 7\n$"
  "1|${WORK}/twice.json|${WORK}/twice.png|^lxrender: [^\n]*twice.json: Header: the key is given twice \\(line 3, column 3\\)\n$"
  "1|${SOURCE}/examples/sales.json|${WORK}/no/such/folder/sales.png|^lxrender: [^\n]*sales.png[^\n]*\n$"
  "2|--width=0|${SOURCE}/examples/sales.json|^lxrender: --width[^\n]+\n$"
  "2|--height=20001|${SOURCE}/examples/sales.json|^lxrender: --height[^\n]+\n$"
  "2|${SOURCE}/examples/sales.json|${WORK}/sales.bmp|^lxrender: [^\n]*bmp[^\n]+\n$")
foreach(failure IN LISTS failures)
  string(REPLACE "|" ";" parts "${failure}")
  list(GET parts 0 wanted_rc)
  list(GET parts 1 first)
  list(GET parts 2 second)
  list(GET parts 3 wanted_err)
  if(first MATCHES "^--")
    set(args ${first} ${second} ${WORK}/out.png)
  else()
    set(args ${first} ${second})
  endif()
  execute_process(COMMAND ${LXRENDER} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL wanted_rc OR NOT err MATCHES "${wanted_err}")
    message(FATAL_ERROR "lxrender ${args}: exit ${rc} (wanted ${wanted_rc}), stderr: ${err}")
  endif()
endforeach()
if(EXISTS ${WORK}/broken.png OR EXISTS ${WORK}/broken-value.png)
  message(FATAL_ERROR "a broken document left an output file")
endif()

execute_process(COMMAND ${LXRENDER} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
if(NOT rc EQUAL 0 OR NOT help MATCHES "Usage: lxrender")
  message(FATAL_ERROR "--help failed (${rc}): ${help}")
endif()

# Every example document loads and draws, each kind of chart through its own.
foreach(example points shapes arrows)
  execute_process(COMMAND ${LXRENDER} ${SOURCE}/examples/${example}.json ${WORK}/${example}.png
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "lxrender of ${example}.json failed (${rc}): ${err}")
  endif()
  expect_file_starts_with(${WORK}/${example}.png "89504e470d0a1a0a")
endforeach()
