cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and runs the three programs from there, as a new user
# would (empty HOME): each must succeed and find what it ships with in the installed data folder.
# -DBUILD=<build folder> -DSOURCE=<source folder> -DWORK=<scratch folder> -DDATA_FOLDER=<name>
# -DBINDIR=<bin> -DDATADIR=<share>
file(REMOVE_RECURSE ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TestEnvironment.cmake)
suite_own_environment(${WORK}-env)
set(prefix ${WORK}/prefix)
set(home ${WORK}/home)
file(MAKE_DIRECTORY ${home} ${WORK}/job)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc}): ${out}${err}")
endif()

set(bin ${prefix}/${BINDIR})
set(data ${prefix}/${DATADIR}/${DATA_FOLDER})
# Nothing but the programs beside the programs: the data must be found in share/.
file(GLOB beside RELATIVE ${bin} ${bin}/*)
list(SORT beside)
if(NOT beside STREQUAL "curvalis;kelo;rodare")
  message(FATAL_ERROR "bin/ holds ${beside}, expected the three programs only")
endif()
foreach(f rodare.md_ Modelo_Arquivo_Bacias.csv Ajuda/rodare.htm Ajuda/kelo.htm Ajuda/curvalis.htm)
  if(NOT EXISTS ${data}/${f})
    message(FATAL_ERROR "${data}/${f} not installed")
  endif()
endforeach()

# A fresh user: no settings, no library; the programs run from another folder.
set(run ${CMAKE_COMMAND} -E env HOME=${home} --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME
        --unset=DISPLAY --unset=WAYLAND_DISPLAY)
function(run_step what)
  execute_process(COMMAND ${run} ${ARGN} WORKING_DIRECTORY ${WORK}/job
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit status ${rc}\n${out}\n${err}")
  endif()
  message(STATUS "${what}: ok\n${out}")
  set(step_out "${out}" PARENT_SCOPE)
endfunction()

file(COPY ${SOURCE}/examples/pavimento-novo.pvt DESTINATION ${WORK}/job)
run_step("rodare --design" ${bin}/rodare --design pavimento-novo.pvt --save projetado.pvt
         --report relatorio.htm --export-kelo DadosRodare.pKL)
# The first start copied the installed master library into the fresh user's data folder.
set(library ${home}/.local/share/TRIVEL/Rodare/Rodare.mdb)
file(SIZE ${data}/rodare.md_ master_size)
if(NOT EXISTS ${library})
  message(FATAL_ERROR "no user library at ${library}")
endif()
foreach(f projetado.pvt relatorio.htm DadosRodare.pKL)
  if(NOT EXISTS ${WORK}/job/${f})
    message(FATAL_ERROR "rodare did not write ${f}")
  endif()
endforeach()

run_step("kelo --calculate" ${bin}/kelo --calculate DadosRodare.pKL --csv pontos.csv)
if(NOT EXISTS ${WORK}/job/pontos.csv)
  message(FATAL_ERROR "kelo did not write pontos.csv")
endif()

run_step("curvalis --import" ${bin}/curvalis --import ${data}/Modelo_Arquivo_Bacias.csv
         --backanalyse all --save secao.bac --report secao.csv)
# One line per basin of the template (its rows after the four heading lines), each with a quality.
file(READ ${data}/Modelo_Arquivo_Bacias.csv template)
string(REPLACE ";" "," template "${template}")
string(REGEX MATCHALL "[^\r\n]+" template_lines "${template}")
list(LENGTH template_lines template_count)
math(EXPR expected "${template_count} - 4")
string(REPLACE ";" "|" table "\n${step_out}")
string(REGEX MATCHALL "\n[0-9]+\\|[^\n|]*\\|(boa|regular|ruim)\\|" basins "${table}")
list(LENGTH basins n)
message(STATUS "${n} of ${expected} basins back-analysed")
if(NOT n EQUAL expected)
  message(FATAL_ERROR "curvalis back-analysed ${n} basins, the template has ${expected}:\n${step_out}")
endif()
foreach(f secao.bac secao.csv)
  if(NOT EXISTS ${WORK}/job/${f})
    message(FATAL_ERROR "curvalis did not write ${f}")
  endif()
endforeach()
